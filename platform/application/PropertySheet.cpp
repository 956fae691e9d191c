/*
 * Runs the property sheet of a selection. The constructor asks the selected objects for editor
 * names, makes the editors and gives those that accept objects their tab pages; an editor, its
 * objects and its pages form a section. OK and Apply go through Validate, which checks and then
 * commits the sections in one store transaction. Apply then shows the objects again, while OK
 * closes the sheet. Closing empties the sections first, so that the editors are told once.
 */
#include "platform/application/PropertySheet.h"

#include "platform/application/ErrorPanel.h"
#include "platform/application/Frame.h"
#include "platform/dialogs/Controls.h"
#include "platform/plm/Component.h"
#include "platform/plm/Session.h"
#include "platform/system/MsgCatalog.h"

#include <algorithm>

namespace {

constexpr ZYNDlgStyle kStyle =
    ZYNDlgStyle::OKAndCancel | ZYNDlgStyle::ApplyButton | ZYNDlgStyle::Maximizable | ZYNDlgStyle::Grid;
constexpr ZYNSize kLeastPagesSize{600, 380};
constexpr int kNoteRow = 0;
constexpr int kPagesRow = 1;

ZYNUnicodeString Message(std::string_view iKey, const ZYNListValZYNUnicodeString& iParameters = {})
{
    return ZYNMsgCatalog::BuildMessage(ZYNPropertySheet::ClassName(), iKey, iParameters);
}

// The handle must hold a path element, as those from ListSelectedPaths do.
template <class T>
ZYNHandle<T> SearchIn(const ZYNBaseUnknown_var& iPath)
{
    return As<ZYNPathElement>(iPath)->SearchObject<T>();
}

// Two path objects over the same elements count as the same selection.
bool IsSamePath(const ZYNBaseUnknown_var& iLeft, const ZYNBaseUnknown_var& iRight)
{
    return As<ZYNPathElement>(iLeft)->GetElements() == As<ZYNPathElement>(iRight)->GetElements();
}

ZYNListValZYNBaseUnknown_var ListSelectedPaths()
{
    ZYNListValZYNBaseUnknown_var paths;
    if (const ZYNCSO* const selection = ZYNGetCurrentSelection())
        for (const ZYNPathElement_var& path : selection->GetElements())
            paths.Append(path);
    return paths;
}

// Called after an editor has filled its pages, so that marks set by the filling do not count as
// the user's edits.
void ClearModifications(const ZYNListPtrZYNEditorPage& iPages)
{
    for (const ZYNEditorPage_var& page : iPages)
        page->ClearModification();
}

} // namespace

ZYNPropertySheet* ZYNPropertySheet::Open()
{
    ZYNDlgDocument* const window = ZYNGetMainWindow();
    if (!window)
        return nullptr;

    const ZYNListValZYNBaseUnknown_var selected = ListSelectedPaths();
    for (ZYNCommand* child : window->GetChildren()) {
        auto* const open = dynamic_cast<ZYNPropertySheet*>(child);
        // A sheet on its way out has already closed its editors, so it is not raised again.
        if (!open || open->IsDestructionRequested())
            continue;
        // Number and order count: selecting A, B and then B, A opens a second sheet.
        if (std::ranges::equal(open->_selected, selected, IsSamePath)) {
            open->Raise();
            return open;
        }
        // A sheet with nothing but a note gives way to the new one; one with editors stays open
        // beside it.
        if (open->_sections.IsEmpty())
            open->RequestDelayedDestruction();
    }

    auto* const sheet = new ZYNPropertySheet(window, selected);
    sheet->SetVisibility(ZYNDlgVisibility::Shown);
    return sheet;
}

ZYNPropertySheet::ZYNPropertySheet(ZYNDialog* iParent, ZYNListValZYNBaseUnknown_var iSelected)
    : ZYNDlgDialog(iParent, "PropertySheet", kStyle),
      _selected(std::move(iSelected)),
      _tabs(new ZYNDlgTabContainer(this, "PropertyTabs"))
{
    _tabs->PlaceAt(kPagesRow, 0);
    SetGridColumnResizable(0);
    SetGridRowResizable(kPagesRow);
    SetIconName("I_Properties");
    ShowTitle();

    AddAnalyseNotificationCB(this, kOK, &ZYNPropertySheet::OnOK);
    AddAnalyseNotificationCB(this, kApply, &ZYNPropertySheet::OnApply);
    AddAnalyseNotificationCB(this, kCancel, &ZYNPropertySheet::RequestDelayedDestruction);
    AddAnalyseNotificationCB(this, kWindowClose, &ZYNPropertySheet::OnWindowClose);
    // Closes the editors also when the sheet is deleted without RequestDelayedDestruction.
    AddAnalyseNotificationCB(this, Delete(), &ZYNPropertySheet::CloseEditors);

    // Must run before FitEditors, which sizes the sheet by its sections and picks a note when
    // there are none.
    BuildSections();
    FitEditors();
}

// Opening

void ZYNPropertySheet::BuildSections()
{
    ZYNListValZYNString names;
    for (const ZYNBaseUnknown_var& path : _selected)
        if (const auto properties = SearchIn<ZYNIRootProperties>(path)) {
            _rootProperties.Append(properties);
            names.AppendAll(properties->ListEditors());
        }

    const auto manager = Make<ZYNEditorManager>();
    ZYNListValZYNString passed;
    for (const ZYNString& name : names) {
        // Names A, B from one object and B, C from the next are tried as A, B, C. A name is not
        // tried again even if its editor took nothing, since FilterObjects was given the whole
        // selection.
        if (passed.Contains(name))
            continue;
        passed.Append(name);

        const ZYNIEditProperties_var editor = manager->CreateEditor(name);
        ZYNListValZYNBaseUnknown_var accepted;
        if (editor)
            editor->FilterObjects(accepted, &_selected);
        if (accepted.IsEmpty())
            continue;
        AddSection(editor, accepted);
        // Bars these names from here on; an editor that was added earlier stays.
        passed.AppendAll(editor->GetListOfUnexpectedTabpages());
    }
}

void ZYNPropertySheet::AddSection(const ZYNIEditProperties_var& iEditor, const ZYNListValZYNBaseUnknown_var& iObjects)
{
    ZYNListValZYNUnicodeString titles = iEditor->GetSubEditors(iObjects);
    // Ensures at least one title, and so the page that pages[1] takes below; lists count from 1.
    if (titles.IsEmpty())
        titles.Append(iEditor->GetEditorTitle());

    ZYNListPtrZYNEditorPage pages;
    for (const ZYNUnicodeString& title : titles)
        pages.Append(&AddPage(title));
    _sections.Append({iEditor, iObjects, pages});

    if (pages.Size() > 1)
        iEditor->BuildMultiEditors(&pages);
    else
        iEditor->BuildEditorFrame(pages[1].Get());
    iEditor->SetEditedObjects(iObjects);
    ClearModifications(pages);
}

ZYNEditorPage& ZYNPropertySheet::AddPage(const ZYNUnicodeString& iTitle)
{
    // Counted before the tab is made: with two tabs there, the new one is PropertyTab3.
    const ZYNUnicodeString number = ZYNUnicodeString::BuildFromNum(_tabs->GetPageCount() + 1);
    auto* const tab = new ZYNDlgTabPage(_tabs, "PropertyTab" + number, ZYNDlgStyle::Grid);
    tab->SetTitle(iTitle);

    auto* const page = new ZYNEditorPage(tab, number);
    tab->Attach4Sides(page);
    page->SetGridColumnResizable(0);
    page->SetGridRowResizable(0);
    return *page;
}

void ZYNPropertySheet::FitEditors()
{
    // The note names the first step that came up empty: the selection, the objects' properties,
    // then their editors.
    if (_sections.IsEmpty()) {
        _tabs->SetShown(false);
        SetApplySensitivity(ZYNDlgSensitivity::Insensitive);
        // As wide as the pages would be, so that the title, which names the object, is not cut short.
        AddNote(_selected.IsEmpty()         ? "NoSelection"
                : _rootProperties.IsEmpty() ? "NoProperties"
                                            : "NoEditor")
            .SetMinimumSize(kLeastPagesSize.width, 0);
        return;
    }

    if (_selected.Size() > 1)
        AddNote("SeveralObjects");
    // The editors raise it in turn: from 600 by 380, one that needs 700 by 300 makes it 700 by
    // 380.
    ZYNSize size = kLeastPagesSize;
    for (const Section& section : _sections)
        section.editor->SetEditorSize(size);
    _tabs->SetMinimumSize(size.width, size.height);
}

ZYNDlgFrame& ZYNPropertySheet::AddNote(std::string_view iKey)
{
    auto* const frame = new ZYNDlgFrame(this, "NoteFrame", ZYNDlgStyle::PageFrame);
    frame->PlaceAt(kNoteRow, 0);
    (new ZYNDlgLabel(frame, "Note"))->SetTitle(Message(iKey));
    return *frame;
}

void ZYNPropertySheet::ShowTitle()
{
    const ZYNIAlias_var alias = _selected.Size() == 1 ? SearchIn<ZYNIAlias>(_selected[1]) : nullptr;
    SetTitle(alias ? Message("TitleOf", {alias->GetAlias()}) : Message("Title"));
}

// The buttons

void ZYNPropertySheet::OnOK()
{
    if (!Validate())
        return;

    // Works on a copy, as CloseEditors empties _sections and a call to an editor could lead there.
    for (const Section& section : ZYNList(_sections))
        if (bool wantsObjects = false; Succeeded(section.editor->ValuePropertyOnOK(wantsObjects)) && wantsObjects)
            section.editor->SetEditedObjects(section.objects);
    RequestDelayedDestruction();
}

void ZYNPropertySheet::OnApply()
{
    if (Validate())
        Refresh();
}

void ZYNPropertySheet::OnWindowClose()
{
    using Answer = ZYNDlgNotify::Answer;
    // An unmodified sheet counts as No and closes unasked. Cancel matches neither branch and
    // leaves the sheet open, as does Yes when Validate fails.
    const Answer answer =
        IsModified() ? ZYNDlgNotify::Display(this, "StoreChanges", ZYNDlgStyle::Question | ZYNDlgStyle::CancelButton,
                                             Message("StoreChanges"), GetTitle())
                     : Answer::No;
    if (answer == Answer::Yes)
        OnOK();
    else if (answer == Answer::No)
        RequestDelayedDestruction();
}

/// Has every editor commit, unless one of them objects, in one transaction of the store: the sheet is stored whole or
/// not at all, and told once. An editor that cannot store its changes says why, and undoes what those before it wrote;
/// those after it commit nothing. Every editor is asked, whatever its pages' marks say: not all that changes a value
/// marks a page.
bool ZYNPropertySheet::Validate()
{
    // Finishes before the first commit, so an objection stops the sheet with no editor asked to
    // store. A failed call counts as an objection, an untouched answer as consent.
    for (const Section& section : ZYNList(_sections))
        if (bool valid = true; Failed(section.editor->CheckPropertyValues(valid)) || !valid)
            return false;

    ZYNPLMHeldTurn turn(ZYNPLMSession::Get().GetStore());
    // Where the store refuses the action from the start, only an edit that no page shows is told by its editor.
    const ZYNError_var refusal = turn.GetRefusal();
    if (refusal && IsModified())
        return Tell(*refusal);
    for (const Section& section : ZYNList(_sections)) {
        section.editor->CommitEditedObjects(section.objects);
        if (!section.editor->OKToCloseOnCommit()) {
            turn.Undo(Make<ZYNError>("NotStored", ClassName()));
            return false;
        }
    }
    // The refusal known from the start is not told here: no page was marked as modified, so
    // Validate still succeeds.
    if (const ZYNError_var unkept = turn.Commit(); unkept && unkept.Get() != refusal.Get())
        return Tell(*unkept);
    return true;
}

// Gives false so that Validate can return it as its own result.
bool ZYNPropertySheet::Tell(const ZYNError& iFailure)
{
    auto* const panel = new ZYNPLMManagementErrorDlg(ZYNGetMainWindow(), "PLMLockErrorPanel");
    panel->AddError(iFailure);
    panel->SetVisibility(ZYNDlgVisibility::Shown);
    return false;
}

void ZYNPropertySheet::Refresh()
{
    for (const auto& [editor, objects, pages] : ZYNList(_sections)) {
        // An editor that declines keeps its pages and their marks as they are.
        if (!editor->OKToRepaintOnCommit())
            continue;
        editor->KeepBuiltPages();
        if (pages.Size() > 1)
            editor->BuildMultiEditors(&pages);
        editor->SetEditedObjects(objects);
        ClearModifications(pages);
    }
    // Read again, as the commit may have changed the alias.
    ShowTitle();
}

bool ZYNPropertySheet::IsModified() const
{
    return std::ranges::any_of(_sections, [](const Section& iOne) {
        return std::ranges::any_of(iOne.pages, [](const ZYNEditorPage_var& iPage) { return iPage->IsModified(); });
    });
}

// Closing

void ZYNPropertySheet::RequestDelayedDestruction()
{
    ZYNDlgDialog::RequestDelayedDestruction();
    // Done at once instead of waiting for the deletion, whose callback then finds nothing left to
    // close.
    CloseEditors();
}

void ZYNPropertySheet::CloseEditors()
{
    // Empties the member before the calls, so a second or nested call closes no editor twice.
    for (const Section& section : std::exchange(_sections, {}))
        section.editor->CloseEditor();
    // Told after the last editor has closed, and also when no editor was made.
    for (const ZYNIRootProperties_var& properties : std::exchange(_rootProperties, {}))
        properties->EditorsClosed();
}
