#pragma once

#include "platform/forms/form.h"

#include <QList>
#include <QSqlRecord>

class QLabel;
class SimpleCombo;

namespace masters::search {
struct Source;
}

// The master search "SEARCH" that every master's FIND opens. On each activation it lists
// the names of the table that the caller word it was opened with names; typing or the
// arrows select a name, and picking it (Enter, or a click) hands that row over as a
// Found value to the master's FILLFIELDS and hides the dialog. It never writes to the
// database and shows no message.
class FRMFIND : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMFIND";
    FRMFIND();

    QLabel* Label3;
    SimpleCombo* CmbFind;

protected:
    void Form_Shown() override { m_tag = handOver().caller; }
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void pick();
    void escape();
    void drop();

    // The rows of the last listing; a pick scans them from the first.
    QList<QSqlRecord> m_rows;
    const masters::search::Source* m_source = nullptr;
    // The caller word of the master that opened the search.
    CallerTag m_tag{};
    // The last listing can be picked from.
    bool m_listed = false;
};
