#pragma once

#include "client/controls/VornsLayout.h"

namespace client {

class RTLLabel;

/// Steps a whole number with two buttons, named "less" and "more". Its owner reads the value when it needs it.
class Switcher : public VornsLayout {
public:
    struct Options {
        int min = 0;
        int value = 5;
        int max = 10;
        int stepInterval = 1;
        /// Without one the label is the number.
        std::function<std::string(int value)> labelStringFactory;
    };

    explicit Switcher(const Options& options) : options_(options) {}

    int value() const { return options_.value; }
    void setValue(int value);

protected:
    void initialize() override;

private:
    void addStepButton(std::string name, std::string label, int steps, const Anchor& anchor);
    std::string labelText() const;

    Options options_;
    Ref<RTLLabel> label_;
};

} // namespace client
