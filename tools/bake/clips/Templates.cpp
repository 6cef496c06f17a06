/*
 * Fills `$name` references in JSON and merges a template with the object that uses it. substitute
 * walks the value recursively and hands each string and object key to substituteText;
 * applyTemplate settles the values first, then substitutes them into the template's body.
 */
#include "bake/clips/Templates.h"

namespace bake {

namespace {

Json substituteText(const std::string& text, const Json& values) {
    std::string result;
    for (size_t i = 0; i < text.size();) {
        size_t end = i + 1;
        while (text[i] == '$' && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        const auto value =
            text[i] == '$' ? values.find(text.substr(i + 1, end - i - 1)) : values.end();
        // An unknown name stays in the text, dollar sign included, so a later pass can still fill
        // it.
        if (value == values.end()) {
            result += text.substr(i, end - i);
        } else if (end - i == text.size()) {
            // Keeps the type: with n as 5, "$n" becomes the number 5, but "x$n" the string "x5".
            return *value;
        } else {
            result += value->is_string() ? value->get<std::string>() : value->dump();
        }
        i = end;
    }
    return result;
}

}  // namespace

Json substitute(const Json& source, const Json& values) {
    if (source.is_string()) return substituteText(source, values);
    if (source.is_array()) {
        Json result = Json::array();
        for (const Json& each : source) result.push_back(substitute(each, values));
        return result;
    }
    if (!source.is_object()) return source;

    // An inner repeat's counter hides an outer one of the same name.
    std::optional<Json> inner;
    if (source.contains("repeat") && source["repeat"].is_object()) {
        inner = values;
        inner->erase(source["repeat"].value("as", "i"));
    }
    Json result = Json::object();
    for (const auto& [key, value] : source.items()) {
        const Json name = substituteText(key, values);
        // The "repeat" object itself still sees the outer values, so an outer counter can set an
        // inner count.
        result[name.is_string() ? name.get<std::string>() : name.dump()] =
            substitute(value, inner && key != "repeat" ? *inner : values);
    }
    return result;
}

Json applyTemplate(Json user, const Json& pattern) {
    Json values = pattern.value("with", Json::object());
    const Json given = user.value("with", Json::object());
    // Defaults may refer to given values: "h": "$w" with a given w of 4 makes h 4.
    values = substitute(values, given);
    values.update(given);
    // Left in, these would overwrite the template's own "use" and the merged values in the final
    // update.
    user.erase("use");
    user.erase("with");

    Json body = pattern;
    body.erase("with");
    Json result = substitute(body, values);
    if (result.contains("use")) result["with"] = values;
    result.update(user);
    return result;
}

}  // namespace bake
