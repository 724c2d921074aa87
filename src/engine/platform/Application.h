#pragma once

namespace Engine {

class Window;

// Runs the current world in the window, in real time, until the player or the game ends it. Gives the exit code.
int RunApplication(Window& window);

}  // namespace Engine
