#pragma once

class SdlRenderer;

// Hands Resources its picture hooks: files and decoded pixels become textures of the renderer. Without a
// renderer (the windowless mode, or while a renderer goes away) pictures keep their real size but carry
// no pixels. The pixel decoder works either way and on any thread.
void InstallSdlImages(SdlRenderer* renderer);
