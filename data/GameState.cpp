// Storage of the game's shared state.
#include "data/GameState.h"

TPlayer player;
bool ShowLetter = true;
int QuizID = 1;
int QuizRight = 0;
int QuizWrong = 0;
int FrameCounter = 0;
