#include "common/grid/cellreader.h"

#include "core/money.h"
#include "db/filemodes.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/form.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/simplecombo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace cellreader {

void readsTyped(EntryGrid::Column& c, Typed how)
{
    c.readAs = int(how);
    c.accepts = [how, title = c.title](int, const QString& text) {
        const Reading r = read(text, title, how);
        if (!r.ok())
            MessageBox::show(r.refusal, MessageBox::OkOnly, MessageBox::Exclamation);
        return r.ok();
    };
}

QString kindName(Typed how)
{
    switch (how) {
    case Typed::Unsigned:
    case Typed::Rupees:
        return QStringLiteral("amount");
    case Typed::Percent:
    case Typed::Discount:
    case Typed::PercentOrAmount:
        return QStringLiteral("percent");
    case Typed::Quantity:
        return QStringLiteral("quantity");
    case Typed::Signed:
        return QStringLiteral("signed amount");
    case Typed::Figure:
        return QStringLiteral("figure");
    case Typed::Factor:
        return QStringLiteral("factor");
    case Typed::Payment:
        return QStringLiteral("payment");
    case Typed::Count:
    case Typed::Single:
        return QStringLiteral("number");
    case Typed::Days:
        return QStringLiteral("days");
    }
    return {};
}

namespace {

// How readsNumber said the box reads, beside its mark.
const char* const HowProperty = "numberHow";

} // namespace

void marksNumber(QLineEdit* box, const QString& kind, const QString& what)
{
    box->setProperty(KindProperty, kind);
    box->setProperty(WhatProperty, what);
}

namespace {

void mark(QLineEdit* box, const QString& what, Typed how)
{
    marksNumber(box, kindName(how), what);
    box->setProperty(HowProperty, int(how));
}

} // namespace

void readsNumber(QLineEdit* box, const QString& what, Typed how)
{
    const bool marked = box->property(HowProperty).isValid();
    mark(box, what, how);
    // A screen reader calls the box by what it holds, as its refusals do, rather than by
    // whatever caption stands nearest it.
    if (box->accessibleName().isEmpty())
        box->setAccessibleName(what);
    // Enter reads the box before the screen takes it on: a text that is no figure the
    // box can hold is refused here, whatever the screen does with Enter later.
    if (!marked) {
        events::onEnterIf(box, [box] { return !readBox(box); });
        // A figure the box shows when the keyboard comes to it (one the program put
        // there, or one typed before) is taken whole: the clerk's first key starts a
        // new figure instead of being run onto the old one. A click still places the
        // cursor where it falls.
        events::onGotFocus(box, [box] { box->selectAll(); });
    }
}

void refusesWhenLeft(QLineEdit* box, QWidget* exit)
{
    events::onLostFocusCheck(box, [box, exit = QPointer<QWidget>(exit)] {
        if (exit && QApplication::focusWidget() == exit)
            return true;
        return readBox(box).has_value();
    });
}

std::optional<Typed> typedOf(const QLineEdit* box)
{
    const QVariant how = box->property(HowProperty);
    if (!how.isValid())
        return std::nullopt;
    return Typed(how.toInt());
}

namespace {

const char* const PlainProperty = "plainKind";

} // namespace

void marksText(QLineEdit* box, Plain kind)
{
    static const char* const names[] = {"text", "code", "choice", "date"};
    box->setProperty(PlainProperty, QLatin1String(names[int(kind)]));
}

QString declaredKind(const QLineEdit* box)
{
    if (const QVariant number = box->property(KindProperty); number.isValid())
        return number.toString();
    if (qobject_cast<const DateBox*>(box))
        return QStringLiteral("date");
    // A combo's box picks an entry of its list.
    if (qobject_cast<const SimpleCombo*>(box->parentWidget()))
        return QStringLiteral("choice");
    return box->property(PlainProperty).toString();
}

namespace {

bool declaresNumber(const QLineEdit* box) { return box->property(KindProperty).isValid(); }

// A box read by the reader of another kind than it declares: the gathering that read it
// is wrong, whatever was typed, so the clerk is told and the log keeps it.
void showMisread(const QLineEdit* box, const QString& readAs)
{
    const Form* form = Form::of(const_cast<QLineEdit*>(box));
    const QString declared = declaredKind(box);
    const QString text = QStringLiteral("%1%2 READS %3 AS %4, BUT IT IS DECLARED %5")
                             .arg(QLatin1String(ProgramFault), form ? form->formName() : QStringLiteral("A FORM"),
                                  box->objectName(), readAs,
                                  declared.isEmpty() ? QStringLiteral("NOTHING") : declared.toUpper());
    filemodes::note(text);
    MessageBox::show(text, MessageBox::OkOnly, MessageBox::Critical);
}

} // namespace

QString readText(const QLineEdit* box)
{
    if (declaresNumber(box) || declaredKind(box).isEmpty()) {
        showMisread(box, QStringLiteral("TEXT"));
        return {};
    }
    return box->text();
}

Reading boxReading(const QLineEdit* box)
{
    if (!declaresNumber(box)) {
        showMisread(box, QStringLiteral("A FIGURE"));
        return Reading(0, QStringLiteral("%1 IS NO FIGURE").arg(box->objectName()), box->text());
    }
    const QString what = box->property(WhatProperty).toString();
    if (const std::optional<Typed> how = typedOf(box))
        return read(box->text(), what, *how);
    return read(box->text(), what, Typed::Figure);
}

QString cellText(const EntryGrid* grid, int row, int column) { return grid->text(row, column); }

Reading cellReading(const EntryGrid* grid, int row, int column) { return cellReading(grid, column, grid->text(row, column)); }

Reading cellReading(const EntryGrid* grid, int column, const QString& text)
{
    const EntryGrid::Column& c = grid->column(column);
    if (c.readAs < 0) {
        Reading r;
        r.refusal = QStringLiteral("%1%2 READS %3 AS A FIGURE, BUT NO NUMBER READER READS IT")
                        .arg(QLatin1String(ProgramFault), grid->objectName(), c.title);
        r.typed = text;
        return r;
    }
    return read(text, c.title, Typed(c.readAs));
}

std::optional<double> readBox(QLineEdit* box)
{
    return readBox(box, box->property(WhatProperty).toString(), Typed(box->property(HowProperty).toInt()));
}

std::optional<double> readBox(QLineEdit* box, const QString& what, Typed how)
{
    mark(box, what, how);
    const Reading r = read(box->text(), what, how);
    if (r.ok())
        return *r.figure();
    MessageBox::show(r.refusal, MessageBox::OkOnly, MessageBox::Exclamation);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return std::nullopt;
}

std::optional<double> readHeld(const QString& text, const QString& what, Typed how)
{
    const Reading r = read(text, what, how);
    if (r.ok())
        return *r.figure();
    MessageBox::show(r.refusal, MessageBox::OkOnly, MessageBox::Exclamation);
    return std::nullopt;
}

} // namespace cellreader
