#pragma once

// The page build's store: SQLite writes prefs.sqlite to Emscripten's IndexedDB file system, which holds
// files in memory and keeps them only when told to copy them into the browser's IndexedDB. The page's
// start-up script mounts it over SDL's data folder and fills it from IndexedDB before the game starts.
class BrowserStorage {
public:
    // Copies the data folder into IndexedDB after a committed write. One copy runs at a time; writes that
    // land while it runs are taken by one more copy right after it.
    static void Flush();
    // Hands a refusal by the browser (private mode, quota, no IndexedDB at all), from the start-up
    // script or from a copy, to Prefs, which tells the player once. Called every frame.
    static void ReportRefusal();
};
