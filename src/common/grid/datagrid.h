#pragma once

#include "core/record_set.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <optional>

// The data grid: a record set shown and edited in place, one column per field in field
// order, headed by the field's name. Numbers show every digit they hold, dates as
// DD/MM/YYYY; an emptied cell holds no value (an empty text for a text field), and a
// text that is not a number or a date is refused with a message, the cell unchanged.
// Every number cell is read by the cell reader: as an amount (unsignedColumns), a rate
// (percentColumns), a count of days (daysColumns), an amount in whole rupees (rupeesColumns), or else a figure either side of 0 with every digit kept. Locked
// columns take no edit; hidden columns stay in the set. A form binds its set and
// configures the columns; the set stays the form's, the grid writes edits into it.
// After a refusal the form is in front again with the keyboard on the refused cell.
class RecordSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RecordSetModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows `set` (nullptr: nothing); the set must outlive the binding.
    void bind(RecordSet* set);
    RecordSet* set() const { return m_set; }
    void setLocked(const QStringList& fields) { m_locked = fields; }
    // Number columns that take no sign: a typed amount below 0 is refused.
    void setUnsigned(const QStringList& fields) { m_unsigned = fields; }
    // Number columns of amounts held in whole rupees: as setUnsigned, and paise refused.
    void setRupees(const QStringList& fields) { m_rupees = fields; }
    // Number columns of rates: read as a percent ("10%", every decimal typed kept), no sign.
    void setPercent(const QStringList& fields) { m_percent = fields; }
    // Number columns of days (worked, absent, on leave): read as a count of days, no sign.
    void setDays(const QStringList& fields) { m_days = fields; }
    // Number columns of money: shown in the one money form (1,06,250.00).
    void setMoney(const QStringList& fields) { m_money = fields; }
    // Quantity columns show their figure grouped as typed ("1,250", "2.5").
    void setQuantity(const QStringList& fields) { m_quantity = fields; }
    // A text column that takes only one of `values` (or nothing); the grid offers them
    // as a list.
    void setChoices(const QString& field, const QStringList& values);
    QStringList choices(int column) const;
    // The clerk's name of a field in a refusal ("ITEM CODE" for ICODE); a field without
    // one is named by itself. Kept across bindings.
    void setCaptions(const QHash<QString, QString>& captions) { m_captions = captions; }
    // The clerk's heading of a field's column ("WORK DAYS" for work_day), which also
    // names it in a refusal without a caption; a field without one is headed by itself.
    // Kept across bindings.
    void setHeadings(const QHash<QString, QString>& headings) { m_headings = headings; }
    // A field's own reading of a typed text, before anything is written: the message
    // that refuses it (an item code the master lacks, a line past the largest amount),
    // or nothing to go on with the type's own reading. A refused text never reaches the
    // set. Kept across bindings.
    using Accepts = std::function<std::optional<QString>(int row, const QString& text)>;
    void setAccepts(const QString& field, Accepts check) { m_accepts.insert(field.toUpper(), std::move(check)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The text a cell shows, and the value a typed text gives a field of that type: an
    // empty text gives no value; a number is read whole ("2,000" is 2000); a date is
    // d/m/yyyy, dd/mm/yyyy or ISO. Nothing when the text is neither.
    static QString cellText(const QVariant& value, QMetaType type);
    static std::optional<QVariant> typed(const QString& text, QMetaType type);
    // The message that refuses a typed text in the column `field`.
    static QString refusal(const QString& field, const QString& text, QMetaType type);

signals:
    // A typed text was not taken: the cell keeps what it held; the grid shows `message`.
    void refused(const QModelIndex& index, const QString& message);

private:
    bool locked(int column) const;
    // The message that refuses `text` in the column, or nothing when it is taken.
    std::optional<QString> refusalOf(int column, const QString& text, const std::optional<QVariant>& value) const;
    // A number field declared of no sign or a rate.
    bool declared(const RecordSet::Field& f) const;
    bool percent(const RecordSet::Field& f) const { return m_percent.contains(f.name, Qt::CaseInsensitive); }
    bool days(const RecordSet::Field& f) const { return m_days.contains(f.name, Qt::CaseInsensitive); }
    bool rupees(const RecordSet::Field& f) const { return m_rupees.contains(f.name, Qt::CaseInsensitive); }
    bool isMoney(const RecordSet::Field& f) const { return m_money.contains(f.name, Qt::CaseInsensitive); }
    bool isQuantity(const RecordSet::Field& f) const { return m_quantity.contains(f.name, Qt::CaseInsensitive); }

    RecordSet* m_set = nullptr;
    QStringList m_locked;
    QStringList m_unsigned;
    QStringList m_percent;
    QStringList m_days;
    QStringList m_rupees;
    QStringList m_money;
    QStringList m_quantity;
    QList<QPair<QString, QStringList>> m_choices;
    QHash<QString, QString> m_captions;
    QHash<QString, QString> m_headings;
    QHash<QString, Accepts> m_accepts;
};

class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    // Shows `set`; nullptr unbinds. Every column is shown and unlocked again.
    void bind(RecordSet* set);
    RecordSet* set() const { return m_model.set(); }
    void lockColumns(const QStringList& fields);
    void unsignedColumns(const QStringList& fields);
    void rupeesColumns(const QStringList& fields);
    void percentColumns(const QStringList& fields);
    void daysColumns(const QStringList& fields);
    void moneyColumns(const QStringList& fields);
    void quantityColumns(const QStringList& fields);
    void choiceColumn(const QString& field, const QStringList& values);
    void setCaptions(const QHash<QString, QString>& captions) { m_model.setCaptions(captions); }
    void setHeadings(const QHash<QString, QString>& headings) { m_model.setHeadings(headings); }
    void setAccepts(const QString& field, RecordSetModel::Accepts check) { m_model.setAccepts(field, std::move(check)); }
    void hideColumns(const QStringList& fields);
    // The column of a field, -1 when the bound set has none.
    int columnOf(const QString& field) const;

protected:
    // A refusal met while the cell editor commits is shown once the editor has closed,
    // so the message never leaves the keyboard on a window behind the form.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void refuse(const QModelIndex& index, const QString& message);
    void showRefusal(const QModelIndex& index, const QString& message);

    RecordSetModel m_model;
    struct Refusal
    {
        QPersistentModelIndex index;
        QString message;
    };
    std::optional<Refusal> m_pending;
};
