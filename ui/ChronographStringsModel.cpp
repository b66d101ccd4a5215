#include "ui/ChronographStringsModel.h"

#include "analysis/Statistics.h"
#include "frontend/ChronographTexts.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/Translation.h"
#include "ui/TableWidgets.h"

namespace ferolka {

ChronographStringsModel::ChronographStringsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ChronographStringsModel::Add(std::string name, ChronographString string,
                                  std::optional<double> ladderValue) {
    const int row = static_cast<int>(strings_.size());
    beginInsertRows({}, row, row);
    const double mass = string.PelletMassG.value_or(0);
    strings_.push_back({std::move(name), std::move(string), mass, ladderValue});
    endInsertRows();
}

void ChronographStringsModel::Remove(int row) {
    if (row < 0 || row >= static_cast<int>(strings_.size())) return;
    beginRemoveRows({}, row, row);
    strings_.erase(strings_.begin() + row);
    endRemoveRows();
}

void ChronographStringsModel::Clear() {
    beginResetModel();
    strings_.clear();
    endResetModel();
}

int ChronographStringsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(strings_.size());
}

int ChronographStringsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChronographStringsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(strings_.size())) return {};
    const LoadedString& loaded = strings_[index.row()];
    if (index.column() == MassColumn) return role == Qt::EditRole ? QVariant(loaded.MassG) : QVariant();
    if (index.column() == ValueColumn)
        return role == Qt::EditRole && loaded.LadderValue ? QVariant(*loaded.LadderValue) : QVariant();
    if (role == Qt::TextAlignmentRole)
        return index.column() == ShotsColumn || index.column() == MeanColumn
                   ? QVariant(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter))
                   : QVariant();
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case FileColumn:
        return Q(loaded.Name);
    case FormatColumn:
        return Q(ChronographFormatText(loaded.String.Format));
    case ShotsColumn:
        return Q(std::to_string(Chronograph(loaded.String.Velocities).Count));
    default:
        return Q(LocalNumber(ShownQuantity::Velocity, Chronograph(loaded.String.Velocities).Mean));
    }
}

QVariant ChronographStringsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return Q(StringListTitles()[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ChronographStringsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == MassColumn || index.column() == ValueColumn ? shown | Qt::ItemIsEditable : shown;
}

bool ChronographStringsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    if (index.column() == ValueColumn) {
        std::optional<double>& tag = strings_[index.row()].LadderValue;
        const std::optional<double> typed = value.isValid() ? std::optional(value.toDouble()) : std::nullopt;
        if (tag == typed) return true;
        tag = typed;
        emit dataChanged(index, index, {Qt::EditRole});
        return true;
    }
    if (index.column() != MassColumn) return false;
    double& mass = strings_[index.row()].MassG;
    if (mass == value.toDouble()) return true;
    mass = value.toDouble();
    emit dataChanged(index, index, {Qt::EditRole});
    return true;
}

} // namespace ferolka
