#pragma once

class Engine;

// The game's screens in build order (0 the start-up screen, then "Home", then "Play") and the objects
// that live for the whole run.
class GameScreens {
public:
    static void Install(Engine& engine);
    // The run-long objects alone, for tools that bring their own screens.
    static void InstallServices(Engine& engine);
};
