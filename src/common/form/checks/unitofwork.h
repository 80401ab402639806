#pragma once

#include "core/result.h"
#include "platform/forms/messagebox.h"

#include <QString>
#include <functional>

namespace db {
class Tx;
}

// A screen's write that is no document (a card, a schedule, a month's figures): the
// store's work in a unit of work of its own, committed when it succeeds. A unit that
// does not begin does no work. A failure of the work or of the commit is said as
// `notDone` and its reason, with `icon`, and nothing of the work stays written; what a
// success says and does next is the screen's. True when committed.
namespace unitofwork {

bool run(const std::function<Status(db::Tx&)>& work, const QString& notDone,
         MessageBox::Icon icon = MessageBox::Exclamation);

} // namespace unitofwork
