#include <gtest/gtest.h>
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/InputEvent.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/TextInput.h"
#include "support/TestEngine.h"

namespace {
class Input : public EngineTest {
protected:
    Button* AddButton(Node* parent, const char* name, Vec3 position, int* clicks) {
        Node* node = parent->CreateChild(name);
        node->SetLocalPosition(position);
        node->SetSize({100, 50});
        node->AddComponent<Image>();
        Button* button = node->AddComponent<Button>();
        button->onClick = [clicks] { ++*clicks; };
        return button;
    }
    void Send(InputEvent::Type type, Vec2 at) {
        InputEvent event;
        event.type = type;
        event.position = at;
        engine().HandleInput(event);
    }
    Node* root() { return engine().ScreenRoot(); }
};
}  // namespace

TEST_F(Input, ATapClicksTheTopMostClickableButton) {
    int under = 0, over = 0;
    AddButton(root(), "under", {0, 0, 0}, &under);
    Button* top = AddButton(root(), "over", {20, 0, 0}, &over);
    engine().TapNode(top->GetNode());
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    top->SetClickable(false);
    engine().TapNode(top->GetNode());
    EXPECT_EQ(over, 1) << "a button that is not clickable ignores taps";
    EXPECT_EQ(under, 0) << "and does not pass them on";
}

TEST_F(Input, AReleaseOutsideTheButtonIsNoClick) {
    int clicks = 0;
    AddButton(root(), "b", {0, 0, 0}, &clicks);
    Send(InputEvent::Type::PointerDown, {0, 0});
    Send(InputEvent::Type::PointerUp, {300, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Input, ABlockingImageOrAFadedGroupStopsTaps) {
    int clicks = 0;
    Button* button = AddButton(root(), "b", {0, 0, 0}, &clicks);
    Node* backdrop = root()->CreateChild("backdrop");
    backdrop->SetSize({1280, 720});
    backdrop->AddComponent<Image>()->SetBlocksInput(true);
    engine().TapNode(button->GetNode());
    EXPECT_EQ(clicks, 0);
    backdrop->SetActive(false);
    button->GetNode()->AddComponent<FadeGroup>()->SetAlpha(0);
    engine().TapNode(button->GetNode());
    EXPECT_EQ(clicks, 0);
}

TEST_F(Input, HotkeysPressTheirButtonOnlyWhenATapCouldReachIt) {
    int clicks = 0;
    Button* button = AddButton(root(), "fold", {0, 0, 0}, &clicks);
    button->SetHotkey(Key::F);
    PressKey(Key::F);
    EXPECT_EQ(clicks, 1);
    PressKey(Key::C);
    EXPECT_EQ(clicks, 1);
    Node* dialog = root()->CreateChild("dialog");
    dialog->SetSize({1280, 720});
    dialog->AddComponent<Image>()->SetBlocksInput(true);
    PressKey(Key::F);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Input, AButtonMayCloseItsOwnScreen) {
    engine().RegisterScreen("A", [this](Node& screen) {
        Node* node = screen.CreateChild("leave");
        node->SetSize({100, 100});
        node->AddComponent<Button>()->onClick = [this] { engine().LoadScreen("B"); };
    });
    engine().RegisterScreen("B", [](Node&) {});
    engine().LoadScreen("A");
    Tick();
    engine().TapNode(engine().ScreenRoot()->Find("leave"));
    Tick();
    EXPECT_EQ(engine().ScreenName(), "B");
}

TEST_F(Input, SlidersFollowTheDragAndCodeCanSetThemQuietly) {
    Node* track = root()->CreateChild("track");
    track->SetSize({400, 40});
    Slider* slider = track->AddComponent<Slider>();
    float reported = -1;
    slider->onValueChanged = [&](float v) { reported = v; };
    Send(InputEvent::Type::PointerDown, {-200, 0});
    Send(InputEvent::Type::PointerMove, {100, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(reported, 0.75f);
    Send(InputEvent::Type::PointerMove, {900, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    Send(InputEvent::Type::PointerUp, {900, 0});
    slider->SetValueWithoutNotify(0);
    EXPECT_FLOAT_EQ(reported, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
}

TEST_F(Input, TextInputTakesWholeCharactersUpToItsLimit) {
    Node* field = root()->CreateChild("field");
    field->SetSize({400, 60});
    TextInput* input = field->AddComponent<TextInput>();
    input->textView = field->CreateChild("text")->AddComponent<Text>();
    input->SetMaxLength(5);
    std::string ended;
    input->onEndEdit = [&](const std::string& text) { ended = text; };
    engine().TapNode(field);
    ASSERT_TRUE(input->Focused());
    InputEvent typed;
    typed.type = InputEvent::Type::Text;
    typed.text = "Zoë 日本語";
    engine().HandleInput(typed);
    EXPECT_EQ(input->GetText(), "Zoë 日");
    PressKey(Key::Backspace);
    EXPECT_EQ(input->GetText(), "Zoë ");
    PressKey(Key::Enter);
    EXPECT_FALSE(input->Focused());
    EXPECT_EQ(ended, "Zoë ");
    EXPECT_EQ(input->textView->GetText(), "Zoë ");
}

TEST(TextMarkup, ColourSpansAreSplitOutAndUnknownTagsKept) {
    const auto spans = Text::ParseMarkup("Win <color=yellow>+ 500</color> now", Color::White());
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].text, "Win ");
    EXPECT_EQ(spans[1].text, "+ 500");
    EXPECT_EQ(spans[1].color, Color::Yellow());
    EXPECT_EQ(spans[2].color, Color::White());
    const auto odd = Text::ParseMarkup("<b>x</color>", Color::White());
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].text, "<b>x</color>");
}
