#include "platform/sdl/SdlWindowRenderer.h"

#include <gtest/gtest.h>

// The window's renderer is chosen by the name the OpenGL driver gives itself: a driver that rasterises
// on the processor loses to SDL's software renderer, a GPU keeps the accelerated one.
TEST(SdlWindowRendererTest, SoftwareOpenGlDriversAreRecognisedByName) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"GDI Generic", true},
        {"LLVMPIPE (LLVM 17.0.0, 128 bits)", true},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"Adreno (TM) 640", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareOpenGl(c.glRenderer), c.software) << c.glRenderer;
}
