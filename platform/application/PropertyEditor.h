#pragma once

#include "platform/application/EditorPage.h"
#include "platform/system/Status.h"

/// How the property sheet drives an editor.
///
/// - Opening: `FilterObjects`, then `GetSubEditors`. With two titles or more the editor gets a page for each through
///   `BuildMultiEditors`, else one page through `BuildEditorFrame`. Then `SetEditedObjects`.
/// - Apply and OK: `CheckPropertyValues` of all editors and, when none objects, `CommitEditedObjects`.
/// - After Apply: `KeepBuiltPages`, `BuildMultiEditors` where there are several pages, and `SetEditedObjects`.
/// - After OK: `ValuePropertyOnOK`.
/// - However the sheet closes: `CloseEditor`, while the pages are still there.
class ZYNIEditProperties : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIEditProperties);

    /// Chooses among the selected paths, which may be null, what the editor is to be given. An editor that accepts
    /// nothing gets no page. Gives the number of duplicates that it has dropped.
    virtual int FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted,
                              const ZYNListValZYNBaseUnknown_var* iSelected) = 0;
    virtual void BuildEditorFrame(ZYNDialog* iParent) = 0;
    /// The father of each page is the tab page that bears its title.
    virtual void BuildMultiEditors(const ZYNListPtrZYNEditorPage* iPages) = 0;
    virtual void SetEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects) = 0;
    /// An editor that cannot store its changes shows why.
    virtual void CommitEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects) = 0;
    virtual void CloseEditor() = 0;
    /// Whether the editor wants its objects again after Apply.
    virtual bool OKToRepaintOnCommit() = 0;
    /// The sheet was validated. The answer says whether the editor wants its objects once more before it is closed.
    virtual ZYNStatus ValuePropertyOnOK(bool& oAnswer) = 0;
    /// The next build is for the pages and the objects of the last one.
    virtual void KeepBuiltPages() = 0;
    virtual ZYNUnicodeString GetEditorTitle() = 0;
    /// Raises the size that the sheet opens with to what the editor needs.
    virtual void SetEditorSize(ZYNSize& ioSize) = 0;
    /// What takes the editor's last commit back; null when nothing does.
    virtual ZYNBaseUnknown* GetUndoFromEditor() = 0;
    /// The class names of the editors that are not to be shown after this one.
    virtual ZYNListValZYNString GetListOfUnexpectedTabpages() = 0;
    /// The titles of the editor's pages for those objects; none for a single page under `GetEditorTitle`.
    virtual ZYNListValZYNUnicodeString GetSubEditors(const ZYNListValZYNBaseUnknown_var& iObjects) = 0;
    /// The answer says whether the values may be committed. An editor that objects shows why.
    virtual ZYNStatus CheckPropertyValues(bool& oAnswer) = 0;
    /// Whether OK may close the sheet after the editor's last commit. If not, it does what Apply does.
    virtual bool OKToCloseOnCommit() = 0;
};

using ZYNIEditProperties_var = ZYNHandle<ZYNIEditProperties>;

/// The base of the sheet's editors. As it stands it accepts no object, builds nothing and never objects.
class ZYNEditor : public ZYNIEditProperties, public ZYNEventSubscriber
{
    ZYN_DECLARE_CLASS(ZYNEditor, ZYNBaseUnknown);

    void BuildEditorFrame(ZYNDialog*) override {}
    void BuildMultiEditors(const ZYNListPtrZYNEditorPage*) override {}
    void KeepBuiltPages() override {}
    ZYNUnicodeString GetEditorTitle() override { return {}; }
    ZYNListValZYNUnicodeString GetSubEditors(const ZYNListValZYNBaseUnknown_var&) override { return {}; }
    void SetEditedObjects(const ZYNListValZYNBaseUnknown_var&) override {}

    /// For an editor of the user's settings, which has no objects: show them, and go back to their defaults.
    virtual void SetUserSettingsValue() {}
    virtual void ResetUserSettingsValue() {}
    /// Stores the changes of an editor that needs no objects for it.
    virtual void CommitModification() {}
    void CommitEditedObjects(const ZYNListValZYNBaseUnknown_var&) override { CommitModification(); }
    /// Drops the changes that were not committed.
    virtual void CancelModification() {}
    void CloseEditor() override { CancelModification(); }

    bool OKToRepaintOnCommit() override { return _lastCommit == Commit::Stored; }
    ZYNStatus ValuePropertyOnOK(bool& oAnswer) override;
    int FilterObjects(ZYNListValZYNBaseUnknown_var&, const ZYNListValZYNBaseUnknown_var*) override { return 0; }
    /// Whether the editor also takes a whole document for its object.
    virtual bool QueryAcceptDocument() { return false; }
    void SetEditorSize(ZYNSize&) override {}
    ZYNBaseUnknown* GetUndoFromEditor() override { return nullptr; }
    ZYNStatus CheckPropertyValues(bool& oAnswer) override;
    ZYNListValZYNString GetListOfUnexpectedTabpages() final { return {}; }
    bool OKToCloseOnCommit() final { return _lastCommit != Commit::RefusedAndHolding; }

protected:
    enum class Commit {
        Stored,
        RefusedAndHolding, ///< The changes stay on the editor's pages, and OK leaves the sheet open with them.
    };

    void SetLastCommit(Commit iOutcome) { _lastCommit = iOutcome; }

private:
    Commit _lastCommit = Commit::Stored;
};

/// Makes components by their class name.
class ZYNIGenericFactory : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIGenericFactory);

    /// Declared so that factories, which inherit this by two ways, are copied and never moved.
    ~ZYNIGenericFactory() override = default;

    virtual bool Support(const ZYNUnicodeString& iName) const = 0;
    /// Hands over a reference; null when the factory makes nothing of that name.
    virtual ZYNBaseUnknown* Create(const ZYNUnicodeString& iName) const = 0;
};

/// The base of the factories of editors, which are registered as extensions of `ZYNEditorManager`.
class ZYNEditorFactory : public virtual ZYNIGenericFactory
{
    ZYN_DECLARE_CLASS(ZYNEditorFactory, ZYNBaseUnknown);
};

/// Makes editors through the factories that extend it.
class ZYNEditorManager : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNEditorManager, ZYNBaseUnknown);

    /// By the first factory that supports the name; empty when none does.
    ZYNIEditProperties_var CreateEditor(const ZYNString& iClassName);
};
