#pragma once

namespace drovana {

class AudioSource;
class Node;

// The sound manager, with its channels, music and effects.
void addSoundManager();

// The crowd of an arena.
void addCrowdSounds();

// Makes the node that has a backboard's collider knock when the ball hits it.
void addBoardSound(Node& board);

// The sting that goes with the splash video. The menu music gives way to it until a screen asks for music.
AudioSource& addSplashSound(Node& splash);

} // namespace drovana
