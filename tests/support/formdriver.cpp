#include "formdriver.h"

#include "common/grid/picklist.h"
#include "platform/forms/datebox.h"
#include "platform/forms/form.h"
#include "testenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QTest>

void activate(Form* form)
{
    form->activateWindow();
    QApplication::setActiveWindow(form);
    settle();
}

Form* showForm(const QString& name, const HandOver& handOver)
{
    const appstatewatch::ProgramStep step;
    return forms().show(name, handOver);
}

Form* openFromList(const QString& name, qint64 number, bool fromList)
{
    const HandOver handOver{.number = number, .fromList = fromList};
    Form* form = nullptr;
    {
        const appstatewatch::ProgramStep step;
        form = forms().get(name, handOver);
        if (!form)
            return nullptr;
        // The list's own step, not the clerk's typing: it writes the number into the box.
        if (auto* box = form->findChild<QLineEdit*>(QStringLiteral("TXTKOT")))
            box->setText(QString::number(number));
        form = forms().show(name, handOver);
    }
    activate(form);
    return form;
}

bool masterSaves(const QString& master, const QString& name)
{
    Form* form = forms().loaded(master);
    if (!form || !form->handOver().picked)
        return false;
    form->handOver().picked(name);
    return true;
}

bool closeWindow(Form* form)
{
    const QPointer<QWidget> window = form->subWindow() ? static_cast<QWidget*>(form->subWindow()) : form;
    const bool closed = window->close();
    settle();
    return closed;
}

namespace {

// The clerk clicks into the box: the focus moves as a click moves it, with the checks of
// the box it leaves.
void clearByKeys(QLineEdit* box)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
}

} // namespace

void typeOver(QLineEdit* box, const QString& text)
{
    clearByKeys(box);
    QTest::keyClicks(box, text);
}

void retype(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void typeDate(DateBox* box, const QString& text)
{
    clearByKeys(box);
    // The mask keeps its blanks: typing starts at the first place.
    box->home(false);
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    QTest::keyClicks(box, digits);
}

void pressEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

void pressEnter()
{
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClick(w, Qt::Key_Return);
}

void pressEsc(QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }

bool typeIntoFocus(const QString& keys)
{
    for (const QChar ch : keys) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return false;
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(w, Qt::Key_Return);
        else if (ch == QLatin1Char('\b'))
            QTest::keyClick(w, Qt::Key_Backspace);
        else if (ch == QChar(0x2191))
            QTest::keyClick(w, Qt::Key_Up);
        else if (ch == QChar(0x2192))
            QTest::keyClick(w, Qt::Key_Right);
        else
            QTest::keyClicks(w, QString(ch));
    }
    return true;
}

bool tabTo(QWidget* target)
{
    for (int i = 0; i < 64; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (w == target)
            return true;
        if (!w)
            return false;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

bool enterAlongTo(QWidget* box)
{
    QTest::mouseClick(box, Qt::LeftButton);
    return enterOnTo(box);
}

bool enterOnTo(QWidget* box)
{
    for (int i = 0; i < 40 && !box->hasFocus(); ++i) {
        QWidget* at = QApplication::focusWidget();
        const bool inLines = at && (qobject_cast<QTableView*>(at) || qobject_cast<QTableView*>(at->parentWidget()));
        if (inLines)
            QTest::keyClick(at, Qt::Key_F2);
        else
            pressEnter();
    }
    return box->hasFocus();
}

void clickCell(QAbstractItemView* grid, int row, int column)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(row, column)).center());
}

void clickCellInSight(QAbstractItemView* grid, int row, int column)
{
    grid->scrollTo(grid->model()->index(row, column));
    clickCell(grid, row, column);
}

QList<QStringList> gridTexts(const QTableView* grid)
{
    const QAbstractItemModel* m = grid->model();
    QList<QStringList> out;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m->columnCount(); ++c)
            row << m->index(r, c).data().toString();
        out << row;
    }
    return out;
}

PickList* pickListOf(const QObject* box)
{
    for (QObject* child : box->children())
        if (auto* pick = dynamic_cast<PickList*>(child))
            return pick;
    return nullptr;
}
