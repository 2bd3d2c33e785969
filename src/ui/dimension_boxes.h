#pragma once
// The seven dimension boxes of a shape builder window with their captions;
// each shape fills them from the top with its parameters.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <string>

#include "builders/builder_input.h"

namespace nuv {

class DimensionBoxes : public QGroupBox {
public:
    static constexpr int kCount = 7;

    // The record's boxes of group `group` are its dimensions.
    DimensionBoxes(const QString& title, std::string group);

    // Clears every caption, hides every box and sets it to "0"; then gives
    // the record's dimensions their captions and texts and shows them.
    void show_record(const BuilderInput& record);
    // The box and the caption of dimension `name` of the record; null when
    // it is not one of its dimensions.
    QLineEdit* box(const BuilderInput& record, const std::string& name) const;
    QLabel* caption(const BuilderInput& record, const std::string& name) const;
    bool holds(const BuilderBox& b) const { return b.group == group_; }

private:
    int slot(const BuilderInput& record, const std::string& name) const;

    std::string group_;
    std::array<QLabel*, kCount> captions_{};
    std::array<QLineEdit*, kCount> boxes_{};
};

}  // namespace nuv
