#pragma once

#include "masters/codes/master_store.h"
#include "masters/masterform.h"

#include <span>

// The code-and-name masters: a year table of whole-number codes and names, kept on the
// master form template. Each member is the template configured by one row of
// CodeMaster::members(): its caption, labels, places, messages, caller word and table.
class CodeMaster : public MasterForm
{
    Q_OBJECT
public:
    struct Member
    {
        const char* form;
        masters::MasterTable table;
        Config config;
    };
    // The charge categories (FRMFC), the caste categories (FRMCC) and the payment
    // types (frmuna).
    static std::span<const Member> members();
    static const Member& member(const char* form);

    const masters::MasterTable& table() const { return m_table; }

protected:
    explicit CodeMaster(const Member& member);

private:
    masters::MasterTable m_table;
};

// "CHARGE MASTER": the charge categories, FCAT.
class FRMFC : public CodeMaster
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMFC";
    FRMFC() : CodeMaster(member(Name)) {}
};

// "CAST DETAILS ENTRY": the caste categories, CCAT.
class FRMCC : public CodeMaster
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMCC";
    FRMCC() : CodeMaster(member(Name)) {}
};

// "PAYMENT TYPE MASTER": the payment types, SAMPS; its code can be typed.
class frmuna : public CodeMaster
{
    Q_OBJECT
public:
    static constexpr const char* Name = "frmuna";
    frmuna() : CodeMaster(member(Name)) {}
};
