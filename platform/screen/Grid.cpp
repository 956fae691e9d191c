/*
 * Lays out child widgets in rows and columns. Placing, removing or resetting a weight, spacing or
 * margin only records the change and invalidates the owner's layout. The layout itself takes two
 * passes that share the tracks kept for each axis. Measure has the children measured, builds the
 * tracks from their cells and settles who shares spare room; Arrange then turns those tracks into
 * positions and hands each shown widget its room. Arrange therefore relies on a Measure made since
 * the cells last changed.
 */
#include "platform/screen/Grid.h"

#include "platform/screen/Natives.h"
#include "platform/screen/ScreenWidget.h"

#include <algorithm>
#include <cmath>

namespace {

// These index the axes, the needs of a widget and the area alike, so Measure must return and
// Arrange must pass the horizontal entry first.
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

/// A cell, seen along one axis.
struct Extent
{
    int position;
    int span;
    bool holdsStart;
    bool holdsEnd;

    bool IsStretched() const { return holdsStart && holdsEnd; }
};

// A span of zero or less counts as 1, so every widget covers at least the track at its own
// position.
Extent ExtentOf(const ZYNScreenWidget& iWidget, int iAxis)
{
    const ZYNGridCell& cell = iWidget.GetCell();
    return iAxis == kHorizontal ? Extent{cell.column, std::max(cell.columnSpan, 1), cell.left, cell.right}
                                : Extent{cell.row, std::max(cell.rowSpan, 1), cell.top, cell.bottom};
}

} // namespace

void ZYNScreenGrid::Place(ZYNScreenWidget& ioWidget, const ZYNGridCell& iCell)
{
    // Walks from the owner up through its containers, the owner included, so that no widget ends
    // up inside itself. Such a call changes nothing.
    for (const ZYNScreenWidget* container = &_owner; container; container = container->_container)
        if (container == &ioWidget)
            return;

    if (ioWidget._container && ioWidget._container != &_owner)
        ioWidget._container->_grid->Remove(ioWidget);
    // Checked only after the removal above, since letting go of the focus can finish an edit,
    // whose callbacks may change either widget.
    if (ioWidget.IsDestroyed() || _owner.IsDestroyed() || ioWidget._standalone)
        return;

    ioWidget._cell = iCell;
    // A widget that is already in this grid just gets its new cell; adding it again would list it
    // twice.
    if (!std::exchange(ioWidget._container, &_owner)) {
        _widgets.push_back(&ioWidget);
        ioWidget.Update();
    }
    _owner.InvalidateLayout();
    ZYNNatives::Get().InvalidateTabOrder();
}

void ZYNScreenGrid::Remove(ZYNScreenWidget& ioWidget)
{
    if (ioWidget._container != &_owner)
        return;
    ioWidget.LetGoOfFocus();
    // The edit that this finished may have removed it already.
    if (std::erase(_widgets, &ioWidget) == 0)
        return;

    ioWidget._container = nullptr;
    ioWidget.Update();
    _owner.InvalidateLayout();
}

void ZYNScreenGrid::SetColumnWeight(int iColumn, double iWeight)
{
    // An entry of 0 differs from none: it keeps ShareSpareRoom from giving the column a share on
    // its own accord.
    _axes[kHorizontal].weights[iColumn] = iWeight;
    _owner.InvalidateLayout();
}

void ZYNScreenGrid::SetRowWeight(int iRow, double iWeight)
{
    _axes[kVertical].weights[iRow] = iWeight;
    _owner.InvalidateLayout();
}

void ZYNScreenGrid::SetSpacing(int iHorizontal, int iVertical)
{
    _axes[kHorizontal].spacing = iHorizontal;
    _axes[kVertical].spacing = iVertical;
    _owner.InvalidateLayout();
}

void ZYNScreenGrid::SetMargins(int iHorizontal, int iVertical)
{
    _axes[kHorizontal].margin = iHorizontal;
    _axes[kVertical].margin = iVertical;
    _owner.InvalidateLayout();
}

// Sorts a copy by row, then column. Widgets with the same cell stay in the order in which they
// were added.
std::vector<ZYNScreenWidget*> ZYNScreenGrid::GetWidgets() const
{
    std::vector<ZYNScreenWidget*> widgets = _widgets;
    std::ranges::stable_sort(widgets, {}, [](const ZYNScreenWidget* iWidget) {
        return std::pair(iWidget->_cell.row, iWidget->_cell.column);
    });
    return widgets;
}

// One past the last row that a widget reaches, counting empty rows and widgets that take no room:
// a widget in row 2 with a span of 2 makes it 4.
int ZYNScreenGrid::GetRowCount() const
{
    int count = 0;
    for (const ZYNScreenWidget* widget : _widgets) {
        const Extent rows = ExtentOf(*widget, kVertical);
        count = std::max(count, rows.position + rows.span);
    }
    return count;
}

ZYNScreenGrid::Needs ZYNScreenGrid::Measure()
{
    for (ZYNScreenWidget* widget : _widgets)
        if (widget->TakesRoom())
            widget->Measure();
    return {MeasureAxis(kHorizontal), MeasureAxis(kVertical)};
}

ZYNScreenGrid::Need ZYNScreenGrid::MeasureAxis(int iAxis)
{
    // Single tracks come first, so that a spanning widget sees what they already offer. With
    // columns of 40 and 30 and a spacing of 6, one that wants 100 adds just 24.
    FindTracks(iAxis);
    // A widget that spans several tracks adds only what the others leave it short of.
    for (const bool spanning : {false, true})
        for (const ZYNScreenWidget* widget : _widgets)
            if (widget->TakesRoom() && (ExtentOf(*widget, iAxis).span > 1) == spanning)
                MakeRoomFor(*widget, iAxis);

    const Axis& axis = _axes[iAxis];
    const Need total = Total(axis.tracks, axis.spacing);
    return {total.minimum + 2 * axis.margin, total.preferred + 2 * axis.margin, ShareSpareRoom(iAxis)};
}

// Makes a track only where a widget that takes room begins, so empty rows and columns cost neither
// room nor spacing. The order by position is what GetTracksOf searches by.
void ZYNScreenGrid::FindTracks(int iAxis)
{
    auto& [weights, spacing, margin, tracks] = _axes[iAxis];
    tracks.clear();
    for (const ZYNScreenWidget* widget : _widgets)
        if (widget->TakesRoom())
            tracks.push_back({.position = ExtentOf(*widget, iAxis).position});

    std::ranges::sort(tracks, {}, &Track::position);
    tracks.erase(std::ranges::unique(tracks, {}, &Track::position).begin(), tracks.end());
    for (Track& track : tracks)
        if (const auto weight = weights.find(track.position); weight != weights.end())
            track.share = std::max(weight->second, 0.0);
}

std::span<ZYNScreenGrid::Track> ZYNScreenGrid::GetTracksOf(const ZYNScreenWidget& iWidget, int iAxis)
{
    std::vector<Track>& tracks = _axes[iAxis].tracks;
    const Extent extent = ExtentOf(iWidget, iAxis);
    const auto first = std::ranges::lower_bound(tracks, extent.position, {}, &Track::position);
    // Compares the distance rather than the sum of position and span, which could overflow for a
    // huge span.
    const auto isBeyond = [&](const Track& iTrack) { return iTrack.position - extent.position >= extent.span; };
    return {first, std::find_if(first, tracks.end(), isBeyond)};
}

// Needs the widget's own track to exist, as FindTracks ensures for one that takes room; the
// largest element of an empty span could not be read.
void ZYNScreenGrid::MakeRoomFor(const ZYNScreenWidget& iWidget, int iAxis)
{
    const std::span<Track> tracks = GetTracksOf(iWidget, iAxis);
    const Need& wanted = iWidget._needs[iAxis];
    const Need had = Total(tracks, _axes[iAxis].spacing);

    // The last of those with the greatest weight takes what is missing.
    Track& track = *std::ranges::max_element(tracks.rbegin(), tracks.rend(), {}, &Track::share);
    track.need.minimum += std::max(wanted.minimum - had.minimum, 0);
    track.need.preferred += std::max(wanted.preferred - had.preferred, 0);
    track.need.preferred = std::max(track.need.preferred, track.need.minimum);
    if (ExtentOf(iWidget, iAxis).IsStretched()) {
        track.stretched = true;
        // Only when no spanned track expands yet, so that a wide widget does not make a second one
        // grow.
        track.need.expands |= wanted.expands && !had.expands;
    }
}

/// Answers whether the grid has a use for spare room.
bool ZYNScreenGrid::ShareSpareRoom(int iAxis)
{
    Axis& axis = _axes[iAxis];
    const auto usesItsShare = [](const Track& iTrack) { return iTrack.share > 0 && iTrack.need.expands; };
    // Drops the shares of tracks that gain nothing from growing. Columns keep theirs if none of
    // the weighted ones expands; rows lose them even then.
    if (_growsOnlyWhereUseful && (iAxis == kVertical || std::ranges::any_of(axis.tracks, usesItsShare)))
        for (Track& track : axis.tracks)
            track.share = usesItsShare(track) ? track.share : 0;

    if (std::ranges::any_of(axis.tracks, [](const Track& iTrack) { return iTrack.share > 0; }))
        return true;

    bool expands = false;
    Track* lastStretched = nullptr;
    for (Track& track : axis.tracks) {
        if (!track.stretched || axis.weights.contains(track.position))
            continue;
        lastStretched = &track;
        if (track.need.expands) {
            track.share = 1;
            expands = true;
        }
    }
    // Some column still takes the width that is left over, but the answer stays false, so the grid
    // does not ask for more.
    if (!expands && lastStretched && iAxis == kHorizontal)
        lastStretched->share = 1;
    return expands;
}

ZYNScreenGrid::Need ZYNScreenGrid::Total(std::span<const Track> iTracks, int iSpacing)
{
    // The empty case is apart because the unsigned size minus 1 would wrap around.
    const int gaps = iTracks.empty() ? 0 : iSpacing * static_cast<int>(iTracks.size() - 1);
    Need total{gaps, gaps};
    for (const Track& track : iTracks) {
        total.minimum += track.need.minimum;
        total.preferred += track.need.preferred;
        total.expands |= track.need.expands;
    }
    return total;
}

void ZYNScreenGrid::Arrange(const Area& iArea)
{
    ArrangeAxis(kHorizontal, iArea[kHorizontal]);
    ArrangeAxis(kVertical, iArea[kVertical]);
    for (ZYNScreenWidget* widget : _widgets)
        if (widget->_shown)
            widget->Arrange({GetRoomOf(*widget, kHorizontal), GetRoomOf(*widget, kVertical)});
}

void ZYNScreenGrid::ArrangeAxis(int iAxis, Segment iRoom)
{
    auto& [weights, spacing, margin, tracks] = _axes[iAxis];
    for (Track& track : tracks)
        track.room.length = track.need.preferred;

    const int spare = iRoom.length - 2 * margin - Total(tracks, spacing).preferred;
    // The inner call runs first and takes from tracks with a share; the outer one takes the
    // remainder from the others. What is missing after both is left, and the tracks then reach
    // beyond the room.
    if (spare < 0)
        Shrink(tracks, Shrink(tracks, -spare, /*iWithShare=*/true), /*iWithShare=*/false);
    else if (tracks.size() == 1 && (iAxis == kHorizontal || spare <= tracks.front().room.length))
        tracks.front().room.length += spare; // a lone row stays level with a slightly higher neighbour
    else
        Grow(tracks, spare);

    int start = iRoom.start + margin;
    for (Track& track : tracks) {
        track.room.start = start;
        start += track.room.length + spacing;
    }
}

void ZYNScreenGrid::Grow(std::span<Track> ioTracks, int iSpare)
{
    double shares = 0;
    for (const Track& track : ioTracks)
        shares += track.share;

    for (Track& track : ioTracks) {
        if (track.share <= 0)
            continue;
        // Each track gets its part of what is still left, so rounding loses no pixel: 10 over
        // three equal shares gives 3, 4 and 3. The maximum keeps a rounding error in the remaining
        // shares from granting more than is left.
        const auto gain = static_cast<int>(std::lround(iSpare * track.share / std::max(shares, track.share)));
        track.room.length += gain;
        iSpare -= gain;
        shares -= track.share;
    }
}

/// Takes from the tracks that have a share of spare room, or from the others, down to their minimum. Answers what
/// is still missing.
int ZYNScreenGrid::Shrink(std::span<Track> ioTracks, int iShortage, bool iWithShare)
{
    // A track already below its minimum has nothing to give, and must not make the others give more.
    const auto slackOf = [&](const Track& iTrack) -> long long {
        const bool gives = (iTrack.share > 0) == iWithShare;
        return gives ? std::max(0LL, static_cast<long long>(iTrack.room.length) - iTrack.need.minimum) : 0;
    };
    long long slack = 0;
    for (const Track& track : ioTracks)
        slack += slackOf(track);

    for (Track& track : ioTracks) {
        const long long own = slackOf(track);
        if (own == 0)
            continue;
        // In proportion to the slack still ahead: a shortage of 10 over slacks of 30 and 10 takes
        // 7, then 3. The product is a long long, as it may exceed an int.
        const auto loss = static_cast<int>(std::min(own, iShortage * own / slack));
        track.room.length -= loss;
        iShortage -= loss;
        slack -= own;
    }
    return iShortage;
}

ZYNScreenGrid::Segment ZYNScreenGrid::GetRoomOf(const ZYNScreenWidget& iWidget, int iAxis)
{
    const std::span<Track> tracks = GetTracksOf(iWidget, iAxis);
    const int start = tracks.front().room.start;
    // Includes the spacing between the spanned tracks.
    const int length = tracks.back().room.start + tracks.back().room.length - start;

    const Extent extent = ExtentOf(iWidget, iAxis);
    const Need& need = iWidget._needs[iAxis];
    // A fixed need keeps even a stretched widget at its preferred length. With less room than
    // preferred, nothing is spare and the widget gets what there is.
    const int spare = extent.IsStretched() && !need.fixed ? 0 : std::max(length - need.preferred, 0);
    // Held at both ends or at neither, it is centred: a preferred 61 in 100 leaves 39 and starts
    // 19 in. Held only at its end, it has all the spare room before it.
    const int before = extent.holdsStart == extent.holdsEnd ? spare / 2 : extent.holdsEnd ? spare : 0;
    return {start + before, length - spare};
}
