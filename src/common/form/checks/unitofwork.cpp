/*
 * Runs the caller's work and its commit inside an inner block, so the transaction object is gone
 * before a failure message waits for the user.
 */
#include "common/form/checks/unitofwork.h"

#include "db/database.h"
#include "db/tx.h"

namespace unitofwork {

bool run(const std::function<Status(db::Tx&)>& work, const QString& notDone, MessageBox::Icon icon)
{
    Status s;
    {
        db::Tx tx(db::data());
        s = tx.ok() ? work(tx) : tx.status();
        if (s)
            s = tx.commit();
    }
    if (!s)
        MessageBox::show(notDone + s.error(), MessageBox::OkOnly, icon);
    return s.ok();
}

} // namespace unitofwork
