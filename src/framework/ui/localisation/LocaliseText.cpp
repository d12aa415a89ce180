#include "framework/ui/localisation/LocaliseText.h"

#include "engine/ui/Text.h"

namespace tarnhill::Vantrel {

namespace {

std::string FirstCapital(std::string_view text) {
    const std::u32string letters = DecodeUtf8(text);
    if (letters.empty()) return {};
    return ToUpper(EncodeUtf8(letters.substr(0, 1))) + ToLower(EncodeUtf8(letters.substr(1)));
}

/// A word that is all capitals is taken for an abbreviation and left alone.
std::string TitleCase(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    for (std::string& word : words) {
        if (word != ToUpper(word)) word = FirstCapital(word);
    }
    return Join(words, " ");
}

std::string Modified(const std::string& text, LocaliseText::ModifierType modifier) {
    switch (modifier) {
        case LocaliseText::ModifierType::LowerCase:
            return ToLower(text);
        case LocaliseText::ModifierType::UpperCase:
            return ToUpper(text);
        case LocaliseText::ModifierType::Title:
            return TitleCase(text);
        case LocaliseText::ModifierType::FirstCapital:
            return FirstCapital(text);
        case LocaliseText::ModifierType::None:
            break;
    }
    return text;
}

}  // namespace

LocaliseText::LocaliseText(std::string key, ModifierType modifier) : Key(std::move(key)), Modifier(modifier) {}

void LocaliseText::OnCreate() {
    if (Key.empty()) Key = Owner().Require<Text>().text;
    RunOnMessage::OnCreate();
}

void LocaliseText::OnEnable() {
    // A hidden label hears no messages, so it catches up here.
    if (!shownLanguage.empty() && shownLanguage != GlobalLocalisation::Language()) Localise();
    RunOnMessage::OnEnable();
}

void LocaliseText::OnStart() {
    Localise();
    RunOnMessage::OnStart();
}

bool LocaliseText::RunMethod(const LocalisationChangedMessage& /*message*/) {
    Localise();
    return true;
}

void LocaliseText::Localise() {
    if (Key.empty()) return;
    shownLanguage = GlobalLocalisation::Language();
    PreLocaliseValue = GlobalLocalisation::GetText(Key).value_or("");
    OnPreLocalise.Raise(*this);
    PreLocaliseValue = Modified(PreLocaliseValue, Modifier);
    SetValue(PreLocaliseValue);
}

void LocaliseText::SetValue(const std::string& text) {
    if (!text.empty()) Owner().Require<Text>().text = text;
}

}  // namespace tarnhill::Vantrel
