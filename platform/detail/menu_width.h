// Menus as wide as their texts need, in the font they are drawn with,
// whatever the style reckons: a style or theme that sizes its items too
// narrow would cut "Read setup" to "Rea…tup".
#pragma once

class QMenu;

namespace plotvane {

// Before every opening, `menu` gets at least the width of its widest text
// beside room for a mark, an icon and a submenu's arrow.
void KeepMenuTextsWhole(QMenu& menu);

}  // namespace plotvane
