#pragma once

#include <QDate>
#include <QLineEdit>

// A masked date box: mask "##/##/####" with a blank as prompt character, so an empty
// box reads "  /  /    ". Its text is always the ten-character DD/MM/YYYY layout that
// readers cut by position.
class DateBox : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr const char* Empty = "  /  /    ";

    explicit DateBox(QWidget* parent = nullptr);

    // The box's text with blanks in the unfilled places.
    QString Text() const;
    // Sets the text; a shorter text fills the box from the left. The cursor goes to the
    // first place, so that what the user types next fills the box from its start (the
    // mask overwrites) instead of being lost past its end.
    void setText(const QString& text);
    void setDate(const QDate& date);
    void clearBox() { setText(QString()); }

    // The text a box shows for what is typed or set into it: its digits and blanks in
    // order in the DD/MM/YYYY places, blanks in the unfilled ones ("01042026" gives
    // "01/04/2026"), for a plain text box that reads dates as this box does.
    static QString layoutOf(const QString& text);

    // The date the text names (day first), or an invalid date.
    QDate date() const;
    bool isEmptyBox() const;
};
