#pragma once

namespace drovana {

class Stadium;

// The chosen floor, with the court's lines painted on it.
void addFloor(Stadium& stadium);

} // namespace drovana
