#include "common/grid/cellreader.h"

#include "core/money.h"
#include "platform/forms/messagebox.h"

#include <QLineEdit>

namespace cellreader {

Reading read(const QString& text, const QString& what, Typed how)
{
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<double> v = how == Typed::Percent ? money::typedPercent(text) : money::typed(text);
    if (!v)
        return {.value = 0,
                .refusal = how == Typed::Quantity
                               ? QStringLiteral("%1 \"%2\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD").arg(what, text.trimmed())
                               : money::refusal(what, text)};
    if (how != Typed::Signed && *v < 0)
        return {.value = 0, .refusal = money::belowZeroRefusal(what, text)};
    if (how == Typed::Quantity && money::isZero(*v))
        return {.value = 0, .refusal = QStringLiteral("%1 CANNOT BE 0: \"%2\" WAS NOT TAKEN").arg(what, text.trimmed())};
    return {.value = *v, .refusal = QString()};
}

void readsTyped(EntryGrid::Column& c, Typed how)
{
    c.accepts = [how, title = c.title](int, const QString& text) {
        const Reading r = read(text, title, how);
        if (!r.ok())
            MessageBox::show(r.refusal, MessageBox::OkOnly, MessageBox::Exclamation);
        return r.ok();
    };
}

std::optional<double> readBox(QLineEdit* box, const QString& what, Typed how)
{
    const Reading r = read(box->text(), what, how);
    if (r.ok())
        return r.value;
    MessageBox::show(r.refusal, MessageBox::OkOnly, MessageBox::Exclamation);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return std::nullopt;
}

} // namespace cellreader
