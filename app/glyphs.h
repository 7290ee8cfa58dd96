// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures drawn by the program: the five glyphs of the image list `icons` shown on the
// arrow cross, and the window icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace zentu::app {

// Images of `icons`, 32 x 40 on money green: 0 double chevron down, 1 right, 2 up,
// 3 left (blue), 4 a yellow ball. Drawn at `ratio` device pixels per pixel, for screens
// that scale; GlyphIcon holds the glyph drawn for 1x screens, and for 2x ones too where
// the finest screen attached has more than one device pixel per pixel.
enum Glyph { NoGlyph = -1, GlyphDown, GlyphRight, GlyphUp, GlyphLeft, GlyphBall };
inline constexpr int kGlyphWidth = 32;
inline constexpr int kGlyphHeight = 40;
QPixmap IconGlyph(int index, qreal ratio = 1.0);
QIcon GlyphIcon(int index, qreal finest_ratio);

// The window icon: the calculator's black case in its lime frame, the pale yellow memo
// and the money-green keypad (the same picture as the installed zentu.svg), in the sizes
// 16 to 256 that desktops ask for. Each size is drawn when it is asked for.
QIcon ApplicationIcon();

}  // namespace zentu::app
