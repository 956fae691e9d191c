#pragma once

#include <memory>

/// Tells a row that a change of its attribute comes from its own editor.
class InternalWriteFlag
{
public:
    /// Keeps the flag up for as long as it lives, which may be longer than the row does.
    using Raised = std::shared_ptr<const void>;

    [[nodiscard]] Raised Raise() const
    {
        Raised raised = _raised.lock();
        if (!raised)
            _raised = raised = std::make_shared<char>();
        return raised;
    }

    bool IsRaised() const { return !_raised.expired(); }

private:
    mutable std::weak_ptr<const void> _raised;
};
