/*
 * Fills two panels, one with what a second chance grants and one with what a loss costs. Both take
 * plain values from the caller and keep none of them, so each call sets the display afresh, and a
 * part that is not assigned is skipped.
 */
#include "survival/screens/widgets/second_oportunity_widgets.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kernel/format/time_texts.h"
#include "survival/world/streak/streak_system.h"

namespace Velkaro::Drovane {

void SecondChanceWidget::Describe(Type<SecondChanceWidget>& type) {
    type.Field<&SecondChanceWidget::_fullHpBenefit>("fullHpBenefit");
    type.Field<&SecondChanceWidget::_addedTimeLabel>("addedTimeLabel");
}

void SecondChanceWidget::SetData(bool hasRanOutOfTime, int addedTime) {
    if (_fullHpBenefit)
        _fullHpBenefit->SetActive(!hasRanOutOfTime);
    // The plus sign is added here; the formatter supplies only the time.
    if (_addedTimeLabel)
        _addedTimeLabel->SetText("+" + Core::ToShortReadableTime(addedTime));
}

void YouWillLoseWidget::Describe(Type<YouWillLoseWidget>& type) {
    type.Field<&YouWillLoseWidget::_livesLostLabel>("livesLostLabel");
    type.Field<&YouWillLoseWidget::_bagLost>("bagLost");
    type.Field<&YouWillLoseWidget::_bagLostIcon>("bagLostIcon");
    type.Field<&YouWillLoseWidget::_goldLost>("goldLost");
    type.Field<&YouWillLoseWidget::_goldLostLabel>("goldLostLabel");
}

void YouWillLoseWidget::SetData(int livesLost, int goldLost, int currentStreakTier) {
    if (_livesLostLabel)
        _livesLostLabel->SetText(std::to_string(livesLost));
    if (_goldLost)
        _goldLost->SetActive(goldLost > 0);
    // With no gold lost the label keeps its earlier text, as its block has just been hidden.
    if (goldLost > 0 && _goldLostLabel)
        _goldLostLabel->SetText(std::to_string(goldLost));
    // Tiers start to count at 1: tier 0 hides the bag and skips the icon lookup.
    const bool showsBag = currentStreakTier > 0;
    if (_bagLost)
        _bagLost->SetActive(showsBag);
    if (showsBag && _bagLostIcon)
        if (const auto settings = StreakSettings::GetSettings())
            _bagLostIcon->SetSprite(settings->GetTierSprite(currentStreakTier));
}

} // namespace Velkaro::Drovane
