#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QLineEdit;

namespace hospital {

// The bill-number box of an IPD bill screen, which other screens hand bills to: their
// drill-downs write the bill's number into the box, then show the screen. The screen
// writes the box only through put(); a number written into it any other way while it
// does not have the focus is a hand-over, which the screen takes once (take()) when it
// is activated. A number the screen itself proposed, or one left in a program-wide
// value by another drill-down, is never taken for one.
class HandedNumberBox : public QObject
{
public:
    explicit HandedNumberBox(QLineEdit* box);

    void put(const QString& text);
    // The number handed over since the last take (0 for a text that names none), once.
    std::optional<qint64> take();

private:
    QLineEdit* m_box;
    bool m_writing = false;
    std::optional<qint64> m_handed;
};

} // namespace hospital
