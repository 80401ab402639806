#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

// A combo box of the simple style: an edit line above a list that is always open.
// Entries stand in the order in which they are added. Typing in the edit line selects
// the first entry that begins with the typed text (letter case ignored), the line
// keeping what was typed; the Up and Down arrows, in the line or in the list, move the
// selection and the line shows the selected entry. None of these picks: Click is
// raised by a mouse click on an entry, and by Enter on the selected entry, the line
// then showing it.
class SimpleCombo : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleCombo(QWidget* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }
    QListWidget* list() const { return m_list; }

    // Empties the list and the edit line; raises no Click.
    void clear();
    void addItem(const QString& text);
    QString itemText(int index) const;

    QString text() const;

    // Selects an entry (-1 for none) without raising Click.
    void setListIndex(int index);

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void selectionChanged(int row);
    void typed(const QString& text);
    void pick(int row);

    QLineEdit* m_edit;
    QListWidget* m_list;
    bool m_quiet = false;
};
