#pragma once

#include <QString>

class QLabel;

// Loads a picture file into a picture control. A missing or unreadable file leaves
// the control's picture as it was. Returns whether a picture was loaded.
bool loadPicture(QLabel* control, const QString& path);
