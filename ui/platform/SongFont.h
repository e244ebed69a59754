// "宋体" is the window's face. Linux has no font of that name, so the name
// is mapped once to an installed CJK serif and the code keeps using it.
#pragma once

#include <QFont>

namespace ui {

inline const QString kSongFace = QStringLiteral("宋体");

// Maps "宋体" to the CJK serif faces found here (AR PL UMing first).
void installSongFont();

QFont songFont(int pixelSize, bool bold = false);

}  // namespace ui
