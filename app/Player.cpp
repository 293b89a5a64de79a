// Storage of the game record and its companions.
#include "app/Player.h"

TPlayer player;
bool ShowLetter = true;
int QuizID = 1;
int QuizRight = 0;
int QuizWrong = 0;
