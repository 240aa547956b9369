#pragma once

class TFormMain;

// Puts the parameter pages on the main window and gives the window's captioned buttons
// their focus look. Given to the program's start-up, which calls it while the window is
// made.
void Install_Pages(TFormMain& Main);
