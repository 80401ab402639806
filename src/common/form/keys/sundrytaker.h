#pragma once

#include <QString>

// A trading bill that takes a new bill sundry back from the bill sundry master. The
// master saves the sundry, calls addToSundryList and then DATA_FLEX_SN with its name,
// which writes the sundry into the grid row from which the master was opened.
class SundryTaker
{
public:
    virtual ~SundryTaker() = default;
    // Adds the name as a new entry of the bill's sundry list SUNDLIST and hides the list.
    virtual void addToSundryList(const QString& name) = 0;
    // Reads the sundry of that name into the kept grid row; nothing when the
    // year has no sundry of that name.
    virtual void DATA_FLEX_SN(const QString& name) = 0;
};
