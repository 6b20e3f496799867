/*
 * Plays gestures on the gallery's widgets and checks what they show, hold and report. The fixture
 * puts the gallery page on the canvas, and tests add popups or buttons of their own beside it.
 * Input, layout and animation advance only as frames are stepped, so the waits between a gesture
 * and its check are part of each test. Widgets are mostly looked up by type, which ties the tests
 * to the order and the values in Gallery.cpp.
 */
#include "ui/kit/Kit.h"
#include "Gallery.h"
#include "KitCanvasTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Clipboard.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/localization/GameLocalization.h"
#include "support/GameTest.h"
#include "support/Gestures.h"

#include <cstdlib>

using namespace engine;
using namespace gestures;

namespace {

class KitTest : public KitCanvasTest {
protected:
    KitTest() {
        canvas.AddChild("Gallery", BuildGalleryPage);
        // Gives the new page a few frames to lay itself out before a test measures or taps it.
        StepFrames(3);
    }

    // Builds a popup from a layout and returns it once it has opened. The layout must add a
    // BasePopup to the object it is given, since that is what is fetched and shown. The object is
    // inactive while it is being built, so nothing in it runs half made, and the wait of 0.6
    // seconds outlasts the opening animation.
    BasePopup& Show(const Template& layout) {
        Object& root = canvas.AddChild("Popup", [&](Object& object) {
            object.SetActive(false);
            layout(object);
        });
        BasePopup& popup = *root.Get<BasePopup>();
        popup.Show();
        StepSeconds(0.6);
        return popup;
    }

    template <class Widget>
    Widget& The() {
        // Gives one widget of the type, so it suits types of which the page has a single one, such
        // as the dropdown and the text field.
        return *Ref(canvas.GetInChildren<Widget>());
    }

    // Compares the laid-out size of each text with the size of its rectangle. The larger excess of
    // the two axes counts, so overflow in one direction is enough to fail: 303 × 40 in a box of
    // 300 × 60 gives 3 and -20, hence 3. A text smaller than its box gives negative numbers and
    // passes.
    void ExpectEveryTextToFit() {
        constexpr float Tolerance = 1.0f;
        for (Text* text : canvas.GetAllInChildren<Text>()) {
            const Vec2 excess = text->Layout().bounds.Size() - text->GetTransform().Size();
            EXPECT_LE(std::max(excess.x, excess.y), Tolerance)
                << text->Owner().Path() << ": " << text->GetText();
        }
    }

    // With GALLERY_FOLDER set, the pictures in docs/ are made anew.
    static void Photograph(const std::string& name) {
        // Without the variable this does nothing, so tests may call it freely; "sheet" becomes
        // kit-sheet.png in that folder.
        if (const char* folder = std::getenv("GALLERY_FOLDER")) {
            Renderer::SaveScreenshot(std::filesystem::path(folder) / ("kit-" + name + ".png"));
        }
    }
};

} // namespace

TEST_F(KitTest, NoTextOfTheGalleryOverflowsInAnyLanguage) {
    Photograph("widgets");
    BasePopup& sheet = Show(BuildGallerySheet);
    ExpectEveryTextToFit();
    Photograph("sheet");
    // Hidden without animation, so the sheet is out of the way before the dialog opens and is
    // photographed.
    sheet.Hide(false);

    Show(BuildGalleryDialog);
    Photograph("dialog");
    // Counts through the languages up to Korean, which has to remain the last of them for none to
    // be skipped. The frames after each change let the texts be set and laid out anew before they
    // are measured.
    for (int language = 0; language <= static_cast<int>(GameLanguage::Korean); ++language) {
        GameLocalization::SetLanguage(static_cast<GameLanguage>(language), false);
        StepFrames(3);
        ExpectEveryTextToFit();
    }
}

TEST_F(KitTest, EachFrameClosesByItsButtonAndOpensAgain) {
    for (const Template layout : {BuildGalleryDialog, BuildGallerySheet}) {
        BasePopup& popup = Show(layout);
        for (int round = 0; round < 2; ++round) {
            // In the first round the popup is already open, so this also covers a repeated Show;
            // in the second it reopens one that its button has closed.
            popup.Show();
            StepSeconds(0.6);
            Tap(popup.closeButton->Owner());
            // Closing takes time: the popup is hiding at once, but its object goes inactive only
            // when the animation is over.
            EXPECT_TRUE(popup.IsHiding());
            StepSeconds(0.6);
            EXPECT_FALSE(popup.Owner().IsActiveSelf());
        }
    }
}

TEST_F(KitTest, ADropdownListChoosesOrClosesAndStaysOnScreen) {
    auto& dropdown = The<Dropdown>();
    std::vector<int> chosen;
    dropdown.onValueChanged.Add(
        Callback<int>::Unowned([&](int index) { chosen.push_back(index); }));

    Tap(dropdown.Owner());
    Photograph("dropdown");
    // A tap in the corner of the window, outside the list, closes it without a choice; the later
    // check that only 7 was chosen covers this too.
    Tap(Vec2{5, 955});
    EXPECT_EQ(dropdown.Owner().Find("Dropdown List"), nullptr);

    // Taken out of its row and put at the window's edge, where the list has to shift to remain in
    // view. The tap on Item 7 can only land if it did.
    dropdown.Owner().SetParent(canvas);
    dropdown.GetTransform().SetWorldPosition({540, 100});
    Tap(dropdown.Owner());
    Tap(*Ref(dropdown.Owner().Find("Dropdown List/Options/Item 7")));
    EXPECT_EQ(chosen, std::vector{7});
    EXPECT_EQ(dropdown.caption->GetText(), "한국어");
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(KitTest, ATextFieldEditsWholeCharactersWithinItsLimit) {
    auto& field = The<TextInput>();
    field.SetCharacterLimit(6);
    // The field has not been tapped yet, so this text must not reach it.
    Type("unheard");
    Tap(PointOn(field.Owner(), {0.9f, 0.5f}));
    Type("👩‍🎤");
    Strike(Key::Left);
    // The value has four characters by now, as the emoji counts as one although it is made of
    // several code points, and Left stepped over it whole. That leaves room for two: the line
    // break is dropped, ê and x go in before the emoji, and y and z are cut off.
    Clipboard::SetText("\nêxyz");
    Input::FeedKey(Key::Control, true);
    Strike(Key::V);
    Input::FeedKey(Key::Control, false);
    EXPECT_EQ(field.Value(), "Miaêx👩‍🎤");

    Strike(Key::Delete);
    Input::FeedComposition("み");
    Frames();
    // While a composition is open, Backspace belongs to the input method, so the field's text
    // stays as it is. The label shows the unfinished み, which the typed 美 then replaces.
    Strike(Key::Backspace);
    EXPECT_EQ(field.label->GetText(), "Miaêxみ");
    Type("美");
    EXPECT_EQ(field.Value(), "Miaêx美");

    Tap(Vec2{5, 5});
    EXPECT_FALSE(Input::TextEntryArea());
}

TEST_F(KitTest, ASliderFollowsADragButAMeterDoesNot) {
    const std::vector<Slider*> sliders = canvas.GetAllInChildren<Slider>();
    for (const Slider* slider : sliders) {
        Press(PointOn(slider->Owner()));
        // Ends beyond the right end and well outside the slider's height: the drag must go on
        // being followed there, and the fill must stop at 1.
        MoveTo(PointOn(slider->Owner(), {1.2f, 3.0f}), 4);
        Release();
    }
    // The Loading meter comes first on the page and the Volume slider second.
    EXPECT_EQ(sliders.at(0)->Value(), 0.35f);
    EXPECT_EQ(sliders.at(1)->fill->FillAmount(), 1.0f);
}

// A face and a shrink that have long been still answer in the frame of the change, as when busy.
TEST_F(KitTest, AStillButtonAnswersAPressOrAChangeOfStateInItsFrame) {
    const kit::ButtonParts face = kit::Button(canvas, "Face", {.text = "Go"}, kit::TopLeft(40, 40));
    const kit::ButtonParts pill = kit::TextButton(canvas, "Pill", "", kit::Bottom(40));
    const auto& content = *face.content.Get<CanvasGroup>();
    const float restingHeight = face.label->GetTransform().WorldPosition().y;
    const auto pillScale = [&] { return pill.button.GetTransform().Scale().x; };
    // Lets both buttons come to rest, since the point is how they answer after a time without
    // change.
    StepFrames(5);

    Press(PointOn(face.button.Owner()));
    EXPECT_LT(face.label->GetTransform().WorldPosition().y, restingHeight - 5);
    Release();
    StepSeconds(0.3);
    EXPECT_NEAR(face.label->GetTransform().WorldPosition().y, restingHeight, 0.01);
    face.button.SetInteractable(false);
    StepFrames();
    EXPECT_LT(content.Alpha(), 1.0f);
    StepFrames(5);
    face.button.SetInteractable(true);
    StepFrames();
    EXPECT_EQ(content.Alpha(), 1.0f);

    Press(PointOn(pill.button.Owner()));
    EXPECT_LT(pillScale(), 1.0f);
    Release();
    StepSeconds(0.3);
    EXPECT_EQ(pillScale(), 1.0f);
    StepFrames(5);
    // A second press after another rest shows that the shrink wakes up again each time, not just
    // once.
    Press(PointOn(pill.button.Owner()));
    EXPECT_LT(pillScale(), 1.0f);
    Release();

    // A copy of a still button has a control of its own to listen to.
    Object& copy = canvas.AddCopyOf(pill.button.Owner());
    // Moved away so that the press lands on the copy and not on the button beneath it.
    copy.GetTransform().SetY(copy.GetTransform().Position().y + 200);
    StepFrames(5);
    Press(PointOn(copy));
    EXPECT_LT(copy.GetTransform().Scale().x, 1.0f);
}

TEST_F(KitTest, AButtonSinksWhileHeldAndAClickMakesExactlyOneSound) {
    NewObject().AddChild("Sound", [](Object& object) {
        auto& system = object.Add<SoundSystem>();
        system.uIAudioSource = system.shareAudioSource = object.Add<AudioSource>();
    });
    const kit::ButtonParts parts = kit::Button(canvas, "Button", {.text = "Go"});
    // Takes the difference of a running count, so sounds asked for earlier do not matter.
    const auto soundsOfATap = [&parts] {
        const std::uint64_t before = SoundSystem::RequestCount();
        Tap(parts.button.Owner());
        return SoundSystem::RequestCount() - before;
    };

    const float restingHeight = parts.label->GetTransform().WorldPosition().y;
    Press(PointOn(parts.button.Owner()));
    EXPECT_LT(parts.label->GetTransform().WorldPosition().y, restingHeight - 5);
    Release();
    StepSeconds(0.3);
    EXPECT_NEAR(parts.label->GetTransform().WorldPosition().y, restingHeight, 0.01);

    // Nothing listens to it yet, so a click does nothing and is not heard.
    EXPECT_EQ(soundsOfATap(), 0U);
    parts.button.onClick.Add([] {});
    EXPECT_EQ(soundsOfATap(), 1U);
    // This listener asks for a sound itself, and the tap must still make one in all, not a second
    // from the button.
    parts.button.onClick.Add([] { SoundSystem::PlayUI(); });
    EXPECT_EQ(soundsOfATap(), 1U);
    parts.button.SetInteractable(false);
    EXPECT_EQ(soundsOfATap(), 0U);
}
