#pragma once

class QLineEdit;

namespace passwordbox {

// Makes the box a password box that shows one "*" for each typed character (the
// platform's own mask would be a bullet).
void make(QLineEdit* box);

} // namespace passwordbox
