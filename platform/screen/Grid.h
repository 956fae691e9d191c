#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

class ZYNScreenWidget;

struct ZYNSize
{
    int width = 0;
    int height = 0;

    bool operator==(const ZYNSize&) const = default;
};

/// Where a widget lies in a grid, and which sides of that place it holds on to. Between two opposite sides it
/// is stretched; with neither it is centred.
struct ZYNGridCell
{
    int column = 0;
    int row = 0;
    int columnSpan = 1;
    int rowSpan = 1;
    bool left = true;
    bool right = true;
    bool top = true;
    bool bottom = true;

    bool operator==(const ZYNGridCell&) const = default;
};

/// The rows and columns in which a widget lays out others. Positions are sparse: a row or column in which no
/// widget starts takes no room and costs nothing, whatever its weight.
///
/// Spare room is shared by weight. Without weights it goes to what is stretched and has a use for it (a field's
/// width, a list's height), and spare width otherwise to the last column that is stretched.
class ZYNScreenGrid
{
public:
    explicit ZYNScreenGrid(ZYNScreenWidget& iOwner) : _owner(iOwner) {}

    /// Puts the widget there, out of any grid that it was in. Its father in the tree of commands stays.
    void Place(ZYNScreenWidget& ioWidget, const ZYNGridCell& iCell);
    /// Takes the widget off the screen, when it lies in this grid.
    void Remove(ZYNScreenWidget& ioWidget);

    void SetColumnWeight(int iColumn, double iWeight);
    void SetRowWeight(int iRow, double iWeight);
    /// Passes over the weight of a row in which nothing has a use for more height, and of such a column when another
    /// one with a weight has a use for more width.
    void GrowOnlyWhereUseful() { _growsOnlyWhereUseful = true; }
    /// The pixels between two columns and between two rows.
    void SetSpacing(int iHorizontal, int iVertical);
    /// The pixels left free at each side and at the top and bottom.
    void SetMargins(int iHorizontal, int iVertical);

    /// Row by row, from left to right, hidden widgets included.
    std::vector<ZYNScreenWidget*> GetWidgets() const;
    /// One more than the last row that a widget covers.
    int GetRowCount() const;

private:
    friend class ZYNScreenWidget;
    friend class ZYNCanvasLayout;

    /// What a widget, a row or a column asks for along one axis.
    struct Need
    {
        int minimum = 0;
        int preferred = 0;
        bool expands = false; // it has a use for more than that
        bool fixed = false;   // it cannot be stretched
    };

    /// The room that it gets.
    struct Segment
    {
        int start = 0;
        int length = 0;
    };

    /// A row or a column that is in use.
    struct Track
    {
        int position = 0;
        Need need;
        bool stretched = false; // a widget in it holds on to both sides
        double share = 0;
        Segment room;
    };

    struct Axis
    {
        std::map<int, double> weights;
        int spacing = 0;
        int margin = 0;
        std::vector<Track> tracks;
    };

    // Indexed by axis: horizontal, then vertical.
    using Needs = std::array<Need, 2>;
    using Area = std::array<Segment, 2>;

    Needs Measure();
    Need MeasureAxis(int iAxis);
    void FindTracks(int iAxis);
    std::span<Track> GetTracksOf(const ZYNScreenWidget& iWidget, int iAxis);
    void MakeRoomFor(const ZYNScreenWidget& iWidget, int iAxis);
    bool ShareSpareRoom(int iAxis);
    static Need Total(std::span<const Track> iTracks, int iSpacing);

    /// Hands out the area as last measured.
    void Arrange(const Area& iArea);
    void ArrangeAxis(int iAxis, Segment iRoom);
    static void Grow(std::span<Track> ioTracks, int iSpare);
    static int Shrink(std::span<Track> ioTracks, int iShortage, bool iWithShare);
    Segment GetRoomOf(const ZYNScreenWidget& iWidget, int iAxis);

    ZYNScreenWidget& _owner;
    std::vector<ZYNScreenWidget*> _widgets;
    std::array<Axis, 2> _axes;
    bool _growsOnlyWhereUseful = false;
};
