#include "common/grid/datagrid.h"

#include "common/grid/cellreader.h"
#include "core/money.h"
#include "core/numtext.h"
#include "platform/forms/datebox.h"
#include "platform/forms/form.h"
#include "platform/forms/messagebox.h"

#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

void RecordSetModel::bind(RecordSet* set)
{
    beginResetModel();
    m_set = set;
    m_locked.clear();
    m_unsigned.clear();
    m_percent.clear();
    m_days.clear();
    m_rupees.clear();
    m_money.clear();
    m_quantity.clear();
    m_choices.clear();
    endResetModel();
}

void RecordSetModel::setChoices(const QString& field, const QStringList& values)
{
    for (auto& c : m_choices)
        if (c.first.compare(field, Qt::CaseInsensitive) == 0) {
            c.second = values;
            return;
        }
    m_choices.append({field, values});
}

QStringList RecordSetModel::choices(int column) const
{
    if (!m_set || column < 0 || column >= m_set->fieldCount())
        return {};
    for (const auto& c : m_choices)
        if (c.first.compare(m_set->field(column).name, Qt::CaseInsensitive) == 0)
            return c.second;
    return {};
}

int RecordSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_set ? 0 : m_set->rowCount();
}

int RecordSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_set ? 0 : m_set->fieldCount();
}

QString RecordSetModel::cellText(const QVariant& value, QMetaType type)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (type.id()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: {
        // Every digit the cell holds ("0.125" of a rate is not shown as 0.13); a figure
        // too small for plain digits is shown to the paisa.
        const QString digits = numtext::everyDigit(value.toDouble());
        return digits.contains(QLatin1Char('e')) ? numtext::plainNumber(value.toDouble()) : digits;
    }
    case QMetaType::QDate:
        return numtext::boxText(value.toDate());
    default:
        return value.toString();
    }
}

namespace {

bool numeric(QMetaType type)
{
    return type.id() == QMetaType::Double || type.id() == QMetaType::Int || type.id() == QMetaType::LongLong;
}

// How the cell reader reads a number column: a rate as a percent, days as days, an amount
// held in whole rupees as such, one declared of no sign as an amount; any other is a
// figure either side of 0 with every digit typed kept, as the grid has always taken it.
cellreader::Typed readingOf(bool percent, bool days, bool rupees, bool declared)
{
    if (percent)
        return cellreader::Typed::Percent;
    if (days)
        return cellreader::Typed::Days;
    if (rupees)
        return cellreader::Typed::Rupees;
    return declared ? cellreader::Typed::Unsigned : cellreader::Typed::Figure;
}

// A typed date: d/m/yyyy or dd/mm/yyyy as the screens show dates, or ISO; eight digits
// alone fill the DD/MM/YYYY places as in every date box ("15122026" is 15/12/2026).
QDate typedDate(const QString& text)
{
    if (text.size() == 8 && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return QDate::fromString(DateBox::layoutOf(text), QStringLiteral("dd/MM/yyyy"));
    for (const QString& format : {QStringLiteral("d/M/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = QDate::fromString(text, format);
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

std::optional<QVariant> RecordSetModel::typed(const QString& text, QMetaType type)
{
    const QString t = text.trimmed();
    if (numeric(type)) {
        if (t.isEmpty())
            return QVariant();
        // Read exactly, as every figure: a text grouped wrong ("1,2,,00") or past the
        // largest figure the program holds is no number, never read as another.
        const std::optional<double> n = money::typed(t);
        return n ? std::optional<QVariant>(*n) : std::nullopt;
    }
    if (type.id() == QMetaType::QDate) {
        // An emptied box, or the box's empty mask, holds no date.
        if (QString(t).remove(QLatin1Char('/')).trimmed().isEmpty())
            return QVariant();
        const QDate d = typedDate(t);
        return d.isValid() ? std::optional<QVariant>(d) : std::nullopt;
    }
    return QVariant(text);
}

QString RecordSetModel::refusal(const QString& field, const QString& text, QMetaType type)
{
    const QString kind = numeric(type) ? QStringLiteral("A NUMBER") : QStringLiteral("A DATE (DD/MM/YYYY)");
    return QStringLiteral("%1 TAKES %2: \"%3\" WAS NOT TAKEN").arg(field, kind, text);
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const
{
    if (!m_set || !index.isValid())
        return {};
    const RecordSet::Field& f = m_set->field(index.column());
    const QVariant v = m_set->value(index.row(), index.column());
    // A rate shows every decimal it holds (the cell reader takes 12.125 % and more), so
    // that an edit left as shown does not round the rate.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && percent(f) && numeric(f.type) && !v.isNull()
        && v.isValid())
        return numtext::percentText(v.toDouble());
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && isMoney(f) && numeric(f.type) && !v.isNull() && v.isValid())
        return numtext::moneyText(v.toDouble());
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && isQuantity(f) && numeric(f.type) && !v.isNull()
        && v.isValid())
        return numtext::gridCellText(v.toDouble(), false);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cellText(v, f.type);
    if (role == Qt::TextAlignmentRole && f.type.id() == QMetaType::Double)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool RecordSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_set || !index.isValid() || role != Qt::EditRole || locked(index.column()))
        return false;
    const RecordSet::Field& f = m_set->field(index.column());
    if (const auto check = m_accepts.constFind(f.name.toUpper()); check != m_accepts.constEnd() && *check)
        if (const std::optional<QString> message = (*check)(index.row(), value.toString())) {
            emit refused(index, *message);
            return false;
        }
    // A typing error is refused with a message naming the column, and the cell keeps
    // what it held: it never stores 0 or erases a date.
    std::optional<QVariant> v = typed(value.toString(), f.type);
    // A number column holds what the cell reader read ("1,50,000" is 150000).
    if (numeric(f.type) && !value.toString().trimmed().isEmpty())
        if (const cellreader::Reading r =
                cellreader::read(value.toString(), f.name, readingOf(percent(f), days(f), rupees(f), declared(f)));
            r.ok())
            v = QVariant(*r.figure());
    if (const std::optional<QString> message = refusalOf(index.column(), value.toString(), v)) {
        emit refused(index, *message);
        return false;
    }
    if (!m_set->setValue(index.row(), f.name, *v))
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags RecordSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && !locked(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_set)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section >= m_set->fieldCount())
        return {};
    const QString& name = m_set->field(section).name;
    return m_headings.value(name, name);
}

std::optional<QString> RecordSetModel::refusalOf(int column, const QString& text,
                                                const std::optional<QVariant>& value) const
{
    const RecordSet::Field& f = m_set->field(column);
    const QString name = m_captions.value(f.name, m_headings.value(f.name, f.name));
    // Every number column is read by the program's one cell reader: a text the reader
    // refuses (a grouping it cannot read, a figure past the largest amount) is never
    // taken as another number. A column of no declared kind keeps the grid's own words.
    if (numeric(f.type))
        if (const cellreader::Reading r = cellreader::read(text, name, readingOf(percent(f), days(f), rupees(f), declared(f))); !r.ok())
            return declared(f) ? r.refusal : refusal(name, text, f.type);
    if (!value)
        return refusal(name, text, f.type);
    const QStringList allowed = choices(column);
    if (!allowed.isEmpty() && !text.isEmpty() && !allowed.contains(text))
        return QStringLiteral("%1 TAKES ONE OF %2: \"%3\" WAS NOT TAKEN")
            .arg(name, allowed.join(QStringLiteral(", ")), text);
    return std::nullopt;
}

bool RecordSetModel::declared(const RecordSet::Field& f) const
{
    return m_unsigned.contains(f.name, Qt::CaseInsensitive) || percent(f) || days(f) || rupees(f);
}

bool RecordSetModel::locked(int column) const
{
    if (!m_set || column < 0 || column >= m_set->fieldCount())
        return true;
    return m_locked.contains(m_set->field(column).name, Qt::CaseInsensitive);
}

namespace {

// A column of choices is edited in a list of them: the clerk picks, never types.
class ChoiceDelegate : public QStyledItemDelegate
{
public:
    ChoiceDelegate(RecordSetModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStringList values = m_model->choices(index.column());
        if (values.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* list = new QComboBox(parent);
        list->addItems(values);
        return list;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* list = qobject_cast<QComboBox*>(editor))
            list->setCurrentIndex(qMax(0, list->findText(index.data(Qt::EditRole).toString())));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* list = qobject_cast<QComboBox*>(editor))
            model->setData(index, list->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    RecordSetModel* m_model;
};

} // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), m_model(this)
{
    setModel(&m_model);
    setItemDelegate(new ChoiceDelegate(&m_model, this));
    connect(&m_model, &RecordSetModel::refused, this, &DataGrid::refuse);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setHighlightSections(false);
}

void DataGrid::bind(RecordSet* set)
{
    m_model.bind(set);
    for (int c = 0; c < m_model.columnCount(); ++c)
        setColumnHidden(c, false);
}

void DataGrid::lockColumns(const QStringList& fields) { m_model.setLocked(fields); }

void DataGrid::unsignedColumns(const QStringList& fields) { m_model.setUnsigned(fields); }

void DataGrid::rupeesColumns(const QStringList& fields) { m_model.setRupees(fields); }

void DataGrid::percentColumns(const QStringList& fields) { m_model.setPercent(fields); }

void DataGrid::daysColumns(const QStringList& fields) { m_model.setDays(fields); }

void DataGrid::moneyColumns(const QStringList& fields) { m_model.setMoney(fields); }
void DataGrid::quantityColumns(const QStringList& fields) { m_model.setQuantity(fields); }

void DataGrid::choiceColumn(const QString& field, const QStringList& values) { m_model.setChoices(field, values); }

void DataGrid::refuse(const QModelIndex& index, const QString& message)
{
    if (state() == QAbstractItemView::EditingState) {
        m_pending = Refusal{QPersistentModelIndex(index), message};
        // A commit that no closing editor follows still shows its refusal.
        QTimer::singleShot(0, this, [this] {
            if (!m_pending)
                return;
            const Refusal r = *m_pending;
            m_pending.reset();
            showRefusal(r.index, r.message);
        });
        return;
    }
    showRefusal(index, message);
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (!m_pending) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    const Refusal r = *m_pending;
    m_pending.reset();
    // The refused cell stays current: no move to the next cell.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    showRefusal(r.index, r.message);
}

void DataGrid::showRefusal(const QModelIndex& index, const QString& message)
{
    MessageBox::show(message, MessageBox::OkOnly, MessageBox::Exclamation);
    // The message took the keyboard; the form comes back to the front and the keyboard
    // to the refused cell, where the clerk types again.
    if (Form* form = Form::of(this); form && !form->isUnloaded() && form->isVisible())
        form->Show();
    if (index.isValid())
        setCurrentIndex(index);
    setFocus(Qt::OtherFocusReason);
}

void DataGrid::hideColumns(const QStringList& fields)
{
    for (const QString& f : fields)
        if (const int c = columnOf(f); c >= 0)
            setColumnHidden(c, true);
}

int DataGrid::columnOf(const QString& field) const { return set() ? set()->indexOf(field) : -1; }
