#pragma once

#include <QPointer>
#include <QWidget>

#include <unordered_map>
#include <vector>

class ZYNScreenWidget;

/// Knows the owner of each native, and deletes those that have lost theirs. Like Qt's application object it
/// belongs to the process: a handle may keep a widget beyond the end of its runtime.
class ZYNNatives
{
public:
    static ZYNNatives& Get();

    void Register(const QWidget* iNative, ZYNScreenWidget* iOwner) { _owners.emplace(iNative, iOwner); }
    ZYNScreenWidget* GetOwner(const QWidget* iNative) const;

    /// Deletes a Qt widget back in the main loop, since its own code may still be running; without a screen, at
    /// once. The natives inside it that still have an owner are spared.
    void Discard(QWidget* iWidget);
    void SetScreenRunning(bool iRunning);

    void InvalidateTabOrder() { _ordered = nullptr; }
    /// Has the Tab key follow the rows in the dialog or panel where that widget lies. Put off until it is needed,
    /// this costs nothing while a page is built.
    void UpdateTabOrder(QWidget& iWidget);

private:
    void DeleteDiscarded();
    void SpareOwnedNatives(const QWidget& iDoomed) const;

    std::unordered_map<const QWidget*, ZYNScreenWidget*> _owners;
    std::vector<QPointer<QWidget>> _discarded;
    QPointer<QWidget> _ordered;
    bool _screenRunning = false;
};
