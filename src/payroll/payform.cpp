#include "payroll/payform.h"

#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/datagrid.h"
#include "payroll/months.h"
#include "platform/forms/events.h"
#include "platform/forms/form.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/report/preview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QRadioButton>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <utility>

namespace payform {

QLineEdit* yearBox(QWidget* parent, const QRectF& place, QWidget* next)
{
    QLineEdit* box = controls::box(parent, "txtyr", place);
    cellreader::marksNumber(box, QStringLiteral("year"), QStringLiteral("year"));
    events::onLostFocusCheck(box, [box] {
        return yearLeft(box, QStringLiteral("Not valied year"), payroll::yearAccepted(box->text()));
    });
    events::onEnter(box, [next] { next->setFocus(Qt::TabFocusReason); });
    return box;
}

bool yearLeft(QLineEdit* box, const QString& message, bool accepted)
{
    if (accepted)
        return true;
    QWidget* to = QApplication::focusWidget();
    if (to && to->objectName() == QLatin1String("CMDEXIT") && Form::of(to) == Form::of(box))
        return true;
    // An empty box is refused once, until something is typed into it.
    const char* const Said = "emptyYearSaid";
    if (box->text().trimmed().isEmpty()) {
        if (box->property(Said).toBool())
            return true;
        if (!box->property(Said).isValid())
            QObject::connect(box, &QLineEdit::textEdited, box, [box, Said] { box->setProperty(Said, false); });
        box->setProperty(Said, true);
    }
    if (!yearNotPast(box))
        return false;
    MessageBox::show(yearRefusal(message, box->text()));
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

QString yearRefusal(const QString& message, const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return message;
    return QStringLiteral("%1 \"%2\"").arg(message, typed.trimmed());
}

void refusesNoYearAtEnter(QLineEdit* box, const QString& message)
{
    cellreader::marksNumber(box, QStringLiteral("year"), QStringLiteral("year"));
    events::onEnterIf(box, [box, message] {
        if (box->text().trimmed().isEmpty() || payroll::yearAccepted(box->text()))
            return false;
        if (yearNotPast(box)) {
            MessageBox::show(yearRefusal(message, box->text()));
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        }
        return true;
    });
}

bool yearNotPast(QLineEdit* box)
{
    const QString refusal = payroll::yearPastRefusal(box->text());
    if (refusal.isEmpty())
        return true;
    MessageBox::show(refusal, MessageBox::OkOnly, MessageBox::Exclamation);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

// The property naming what a list that takes only its own entries holds.
const char* const OnlyListed = "onlyListed";

void fitColumns(DataGrid* grid)
{
    QHeaderView* head = grid->horizontalHeader();
    for (int c = 0; c < head->count(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        // The grid's own measure of the heading and the figures, never narrower than before.
        // with room on both sides of the heading for the header's frame and margins.
        const QString heading = grid->model()->headerData(c, Qt::Horizontal).toString();
        const int margin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
        const int had = qMax(grid->columnWidth(c), head->fontMetrics().horizontalAdvance(heading) + 2 * margin + 4);
        grid->resizeColumnToContents(c);
        if (grid->columnWidth(c) < had)
            grid->setColumnWidth(c, had);
    }
}

void fitOneRow(DataGrid* grid, QWidget* above)
{
    const int row = grid->model() && grid->model()->rowCount() > 0 ? grid->rowHeight(0)
                                                                   : grid->verticalHeader()->defaultSectionSize();
    const int height = grid->horizontalHeader()->sizeHint().height() + row +
                       grid->horizontalScrollBar()->sizeHint().height() + 2 * grid->frameWidth();
    const int more = height - grid->height();
    if (more <= 0)
        return;
    grid->setGeometry(grid->x(), grid->y() - more, grid->width(), height);
    above->resize(above->width(), above->height() - more);
}

QString listedEntry(const QComboBox* list)
{
    const int i = list->findText(list->currentText().trimmed(), Qt::MatchFixedString);
    return i >= 0 ? list->itemText(i) : QString();
}

void refuseUnlisted(QComboBox* list, const QString& what)
{
    MessageBox::show(QStringLiteral("%1 \"%2\" IS NOT IN THE LIST: CHOOSE ONE FROM IT").arg(what, list->currentText()));
    list->setFocus(Qt::OtherFocusReason);
}

void listedOnly(QComboBox* list, const QString& what)
{
    const auto accepted = [list] { return list->currentText().trimmed().isEmpty() || !listedEntry(list).isEmpty(); };
    // Enter on a text the list does not hold is refused by the list's own Enter (combo).
    list->setProperty(OnlyListed, what);
    events::onLostFocusCheck(list, [list, what, accepted] {
        QWidget* to = QApplication::focusWidget();
        if (accepted() || (to && to->objectName() == QLatin1String("CMDEXIT") && Form::of(to) == Form::of(list)))
            return true;
        refuseUnlisted(list, what);
        return false;
    });
}

QComboBox* combo(QWidget* parent, const char* name, const QRectF& place, std::function<void()> picked,
                 std::function<void()> next)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->completer()->setCompletionMode(QCompleter::InlineCompletion);
    c->setGeometry(twips::rect(place.left(), place.top(), place.width(), place.height()));
    if (!picked)
        return c;
    // Enter goes on along the screen: a pick that took the keyboard on (to the month's
    // grid) keeps it there, else it goes on as Tab does, also from an empty list or a
    // month that loaded nothing.
    const auto goOn = [c, next] {
        QWidget* at = QApplication::focusWidget();
        if ((at == c || c->isAncestorOf(at)) && next) {
            next();
        } else if (at == c || c->isAncestorOf(at)) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(c, &tab);
        }
    };
    // An entry taken from the list Enter showed goes on as Enter in the box does; one
    // taken from the list opened by the mouse leaves the keyboard in the box.
    auto shownByEnter = std::make_shared<bool>(false);
    QObject::connect(c, &QComboBox::activated, c, [c, picked, goOn, shownByEnter] {
        const bool byEnter = std::exchange(*shownByEnter, false);
        if (byEnter)
            c->setFocus(Qt::PopupFocusReason);
        picked();
        if (byEnter)
            goOn();
    });
    events::onEnter(c, [c, picked, goOn, shownByEnter] {
        *shownByEnter = controls::listShownWhenEmpty(c);
        if (*shownByEnter)
            return;
        const int i = c->findText(c->currentText(), Qt::MatchFixedString);
        if (i >= 0) {
            c->setCurrentIndex(i);
            picked();
        } else if (const QString what = c->property(OnlyListed).toString();
                   !what.isEmpty() && !c->currentText().trimmed().isEmpty()) {
            refuseUnlisted(c, what);
            return;
        }
        goOn();
    });
    return c;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, const QRectF& place)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(twips::rect(place.left(), place.top(), place.width(), place.height()));
    return f;
}

namespace {

// An option answers a click anywhere in its box, not only on its circle and caption:
// a box laid out wider than a short caption ("All") is clicked in its blank part too.
class WholeBoxOption : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, const QRectF& place)
{
    auto* o = new WholeBoxOption(caption, parent);
    o->setObjectName(QLatin1String(name));
    o->setGeometry(twips::rect(place.left(), place.top(), place.width(), place.height()));
    return o;
}

void show(std::optional<report::Designer>& shown, const Result<report::Designer>& print, QWidget* parent)
{
    if (!print) {
        shown.reset();
        MessageBox::show(QStringLiteral("Nothing was printed: ") + print.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    shown = *print;
    report::showPreview(*shown, parent);
}

bool selected(const Status& s)
{
    if (!s)
        MessageBox::show(QStringLiteral("The salary rows were not read, nothing is shown: ") + s.error(),
                         MessageBox::OkOnly, MessageBox::Exclamation);
    return s.ok();
}

} // namespace payform
