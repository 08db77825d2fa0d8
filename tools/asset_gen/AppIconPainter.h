#pragma once
#include "Canvas.h"

class AssetFolder;

// The icons a phone shows for the installed web app: a red chip with a spade on green felt, at the sizes
// a web app's manifest asks for. Square and full-bleed, with the chip well inside the middle four fifths,
// so a launcher that cuts the icon to a circle or a rounded square keeps all of it.
class AppIconPainter {
public:
    static void PaintAll(AssetFolder& out);

private:
    static Canvas Icon(int size);
};
