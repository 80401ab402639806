#include "platform/forms/datebox.h"

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    // '0': a digit may stand here; blanks show as spaces.
    setInputMask(QStringLiteral("00/00/0000; "));
    // Empty, as setText leaves it: the first digit typed goes into the first place.
    setText(QString());
}

QString DateBox::Text() const { return displayText(); }

void DateBox::setText(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit() || c == QLatin1Char(' '))
            digits += c;
    // The mask takes the characters in order, skipping its separators.
    QLineEdit::setText(digits);
    setCursorPosition(0);
}

void DateBox::setDate(const QDate& date)
{
    setText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

QDate DateBox::date() const
{
    return QDate::fromString(Text(), QStringLiteral("dd/MM/yyyy"));
}

bool DateBox::isEmptyBox() const { return Text() == QLatin1String(Empty); }

QString DateBox::layoutOf(const QString& text)
{
    QString out = QLatin1String(Empty);
    int place = 0;
    for (QChar c : text) {
        if (!c.isDigit() && c != QLatin1Char(' '))
            continue;
        if (place < out.size() && out[place] == QLatin1Char('/'))
            ++place;
        if (place >= out.size())
            break;
        out[place++] = c;
    }
    return out;
}
