#pragma once

#include "masters/master_store.h"

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QWidget;

// A group box with its list of groups (the departments of the other charge master). The
// box always shows the typed text. Typing shows the list and selects the first entry
// after the first one that begins with the typed text (letter case ignored); a character
// that no entry continues is dropped. Enter on the empty box opens the list, a second
// Enter takes its selection; the Down arrow opens the list and then moves into it.
// Taking a group looks it up, puts it into the box, hides the list and moves on.
class GroupPicker : public QObject
{
public:
    using Find = std::function<masters::NameLookup(const QString&)>;

    GroupPicker(QLineEdit* box, QListWidget* list, QWidget* next, Find find);

    // The typed text and the box together.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    QString typed() const { return m_typed; }

private:
    bool boxKey(QKeyEvent* e);
    bool listKey(QKeyEvent* e);
    void showList(int twipsBelow);
    void type(const QString& text);
    void backspace();
    void enter();
    void down();
    void take();
    void boxChanged();

    QLineEdit* m_box;
    QListWidget* m_list;
    QWidget* m_next;
    Find m_find;
    QString m_typed;
    QString m_matched;
    // -1 when a group in the list is selected and ready to be taken.
    int m_listReady = 0;
};
