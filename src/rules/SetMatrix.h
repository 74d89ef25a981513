#pragma once

#include <QString>

#include <array>
#include <bitset>
#include <vector>

/// The materials of a set: a row for each material and a column of amounts for each part position.
class SetMatrix {
public:
    /// Positions run from 1 to this.
    static constexpr int Positions = 6;
    /// Bit 0 stands for position 1.
    using Choice = std::bitset<Positions>;

    struct Material {
        QString name;
        qint64 amount = 0;
    };

    static constexpr bool isPosition(int position) { return position >= 1 && position <= Positions; }

    /// A material keeps the order it came with first; of two amounts for one position the later counts.
    void put(int position, double order, const QString& name, double amount);

    /// Every material of which the chosen parts need any, by order and then by name.
    std::vector<Material> materials(Choice chosen) const;

private:
    struct Row {
        double order = 0;
        QString name;
        std::array<double, Positions> amounts{};
    };

    std::vector<Row> m_rows;
};
