/*
 * Finds the parts of a loaded map that the battle switches on and off, and shows them on demand.
 * `init` walks the finished display tree once, hides the shades and the hint and remembers them;
 * the other methods work from what that walk found, so they need `init` first.
 */
#include "client/views/MapBuilder.h"

#include "client/controls/texts/ShadowLabel.h"
#include "core/battle/BattleField.h"
#include "core/socials/Challenge.h"

namespace client {
namespace {

constexpr std::string_view SUMMON_PREFIX = "summon-";
constexpr Color SHADE_COLOR = 0x220000;
constexpr Color ENEMY_HINT_COLOR = 0xEC3E3E;
constexpr int HINT_BLINKS = 7;

std::string_view summonImageName(int summonState) {
    switch (summonState) {
    case core::BattleField::SUMMON_AREA_HALF: return "summon-half";
    case core::BattleField::SUMMON_AREA_RIGHT: return "summon-right";
    case core::BattleField::SUMMON_AREA_LEFT: return "summon-left";
    case core::BattleField::SUMMON_AREA_BOTH: return "summon-bot";
    default: return "summon-third";
    }
}

Ref<ShadowLabel> makeHintLabel(int mode) {
    const bool isHeadquarters = mode == core::Challenge::MODE_0_HQ;
    const auto label = make<ShadowLabel>(ShadowLabel::Options{.text = loc(fmt::format("tutor_{}_enemy_hint", mode)),
                                                              .color = isHeadquarters ? ENEMY_HINT_COLOR : WHITE,
                                                              .align = TextAlign::Center,
                                                              .wordWrap = true,
                                                              .lastAlign = TextAlign::Center,
                                                              .fontSize = 1.3});
    // Centred at 45% of the stage, a label of this width reaches from 5% to 85%.
    label->setWidth(stageWidth() * 0.8);
    // The pivot depends on the height of the wrapped text, so the layout has to be done before it
    // is aligned.
    label->validate();
    label->alignPivot();
    // By the stage, although the label lies among the field's texts.
    label->setPosition(stageWidth() * 0.45, stageHeight() * (isHeadquarters ? 0.15 : 0.12));
    return label;
}

} // namespace

void MapBuilder::init(const nlohmann::json& artboard) {
    XDLoader::init(artboard);
    pickOutNamedParts(*this);
}

void MapBuilder::setSummonAreaEnable(bool value, int summonState) {
    // Before the lookup, so that the old shade goes even when the map has none for the new code.
    if (summonImage_)
        summonImage_->setVisible(false);
    const auto found = summonImages_.find(summonImageName(summonState));
    if (found == summonImages_.end())
        return;
    summonImage_ = found->second;
    // A fade still running from an earlier call would pull the alpha the other way.
    summonImage_->stopTweens();
    summonImage_->setVisible(value);
    // When hiding, the shade is already invisible and this only brings its alpha down, so that the
    // next showing fades in from there.
    tween(*summonImage_, 0.2s).to(Prop::alpha, value ? 0.5 : 0);
}

void MapBuilder::showtutorHint(const core::FieldData& field, Sprite& textLayer) {
    // The end of the hint's blinking is what disposes the label, so without a hint there is no
    // label either.
    if (!tutorHint_)
        return;
    const auto label = makeHintLabel(field.mode);
    textLayer.addChild(label);
    tween(*label, 0.6s, Ease::OutBack)
        .delay(1s)
        .from(Prop::scale, 0)
        .from(Prop::alpha, 0)
        .to(Prop::scale, 1)
        .to(Prop::alpha, 1);
    tutorHint_->setVisible(true);
    tween(*tutorHint_, 1.5s).to(Prop::alpha, 0).repeat(HINT_BLINKS).onComplete([label] { label->dispose(); });
}

void MapBuilder::pickOutNamedParts(const Sprite& container) {
    for (const auto& child : container.children()) {
        const std::string& name = child->name();
        if (const auto* group = dynamic_cast<const Sprite*>(child.get())) {
            // Parts count at any depth. An outer hint is stored after those inside it and so
            // replaces them.
            pickOutNamedParts(*group);
            if (name == "tutor-hint") {
                tutorHint_ = child;
                child->setVisible(false);
            }
        } else if (auto* image = dynamic_cast<Image*>(child.get());
                   image && name.starts_with(SUMMON_PREFIX) && name != SUMMON_PREFIX) {
            image->setColor(SHADE_COLOR);
            image->setVisible(false);
            summonImages_[name] = child;
        }
    }
}

} // namespace client
