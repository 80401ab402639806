#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

// A combo box of the simple style: an edit line above a list that is always open.
// Entries stand in the order in which they are added. Click is raised whenever the
// list's selection changes, by a mouse click on an entry or by the Up and Down arrows
// in the edit line; the edit line then shows the selected entry. Typing never selects.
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
    int listCount() const;
    QString itemText(int index) const;

    QString text() const;
    void setText(const QString& text);

    // The selected entry, -1 for none; setting it raises Click when it changes.
    int listIndex() const;
    void setListIndex(int index);

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void selectionChanged(int row);

    QLineEdit* m_edit;
    QListWidget* m_list;
    bool m_quiet = false;
};
