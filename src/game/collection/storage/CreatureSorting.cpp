/*
 * Comparisons of two creatures that answer with a sign, chained so that a tie falls through to the
 * next test. Compare picks the chain for a sort type, and each chain but the date's ends with the
 * higher CP and then the newer catch. Sort turns that sign into the less-than that the standard
 * sort needs.
 */
#include "game/collection/storage/CreatureSorting.h"

#include "protocol/messages/FUserCreature.h"

#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace KorvelithGo::CreatureSorting {
namespace {

// Takes the difference in its own type, since a cut to int would turn a health gap of 0.4 into a
// tie.
int Sign(auto difference) {
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

int NewestFirst(const FUserCreature& a, const FUserCreature& b) {
    // Subtracting a from b puts the larger first: times 200 for a and 100 for b give -1, so a
    // leads.
    return Sign(b.gotchaTime - a.gotchaTime);
}

int StrongestThenNewest(const FUserCreature& a, const FUserCreature& b) {
    if (const int byCp = Sign(b.cp - a.cp)) return byCp;
    return NewestFirst(a, b);
}

int GroupFirst(int group, const FUserCreature& a, const FUserCreature& b) {
    // With a in the group and b outside it, 0 - 1 puts a first. Creatures of the other groups are
    // not told apart by group.
    if (const int byGroup = Sign(int(b.group == group) - int(a.group == group))) return byGroup;
    return StrongestThenNewest(a, b);
}

float HealthRatio(const FUserCreature& creature) {
    return creature.totalHp > 0 ? creature.hp / creature.totalHp : 0; // no NaN, which would break the sort
}

icu::Collator* RootCollator() {
    // Made once, at the first call. A failure is kept as null, and names are then compared by
    // their bytes.
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return collator.get();
}

} // namespace

int CompareNames(std::string_view a, std::string_view b) {
    icu::Collator* collator = RootCollator();
    if (!collator) return Sign(a.compare(b));
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = collator->compareUTF8(icu::StringPiece(a.data(), int32_t(a.size())),
                                                          icu::StringPiece(b.data(), int32_t(b.size())), status);
    return U_SUCCESS(status) ? int(result) : Sign(a.compare(b));
}

int Compare(SortType type, const FUserCreature& a, const FUserCreature& b) {
    switch (type) {
    case SortType::DATE: return NewestFirst(a, b);
    case SortType::CP: return StrongestThenNewest(a, b);
    case SortType::F1: return GroupFirst(1, a, b);
    case SortType::F2: return GroupFirst(2, a, b);
    case SortType::F3: return GroupFirst(3, a, b);
    case SortType::NAME:
        if (const int byName = CompareNames(a.GetDisplayName(), b.GetDisplayName())) return byName;
        return StrongestThenNewest(a, b);
    case SortType::CREADEX:
        if (const int byIndex = Sign(a.creadexIndex - b.creadexIndex)) return byIndex;
        return StrongestThenNewest(a, b);
    case SortType::HP:
        // The lowest share of health comes first: 20 of 100 stands before 45 of 50.
        if (const int byHealth = Sign(HealthRatio(a) - HealthRatio(b))) return byHealth;
        return StrongestThenNewest(a, b);
    }
    return 0;
}

void Sort(std::vector<Ptr<FUserCreature>>& creatures, SortType type) {
    std::ranges::sort(creatures, [type](const Ptr<FUserCreature>& a, const Ptr<FUserCreature>& b) {
        // Strictly below zero, as equal creatures must not each count as less than the other.
        return Compare(type, *a, *b) < 0;
    });
}

} // namespace KorvelithGo::CreatureSorting
