#pragma once

namespace drovana {

class Net;
class Stadium;

// The stanchion, glass, rim and net at one end: 1 for +z and -1 for -z.
Net& addBasket(Stadium& stadium, float end);

} // namespace drovana
