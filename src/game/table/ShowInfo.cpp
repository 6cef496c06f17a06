/*
 * Writes the state of units, weapons and items into the named children of panels that the caller
 * passes in. The local helpers build texts or fill parts of a panel, and the public methods
 * combine them; some helpers call public pieces in turn, so that names, gauges and skills look the
 * same everywhere. Nothing is remembered between calls, so a panel shows a change only when it is
 * filled again.
 */
#include "game/table/ShowInfo.h"

#include <algorithm>

#include "game/Game.h"
#include "game/rws/Rw.h"

namespace {

// The index is the BasicAttribute value, so the order must match that enum; splitValue() and
// basicAttributes() both read the labels this way.
constexpr std::array<const char*, kBasicAttributes> kBasicLabels{
    "命中", "闪避", "物攻", "魔攻", "物防", "魔防", "HP", "PP", "空飞", "移动"};
constexpr std::array kExtraLabels{"力量", "魔力", "敏捷", "体力"};

void setBar(Node& bar, double fullWidth, int value, int maximum) {
    // The share is held between 0 and 1, and a maximum of 0 gives an empty bar instead of a
    // division by zero. With 30 of 120 and a full width of 100 the bar is 25 wide; the factor 1.0
    // keeps the division from being cut to a whole number.
    const double share = maximum > 0 ? std::clamp(1.0 * value / maximum, 0.0, 1.0) : 0;
    bar.child("mc").setWidth(fullWidth * share);
}

void showIdentity(Node& panel, const Rw& unit) {
    panel.clip("pic").show(unit.index + 1);
    panel.field("ID").text = unit.id;
    panel.field("job").text = Rw::jobName.at(unit.job);
    ShowInfo::showGauges(panel, unit);
}

void showEquipment(Node& panel, const Rw& unit) {
    for (int slot = 0; slot < std::ssize(unit.zb); ++slot) {
        ShowInfo::showZbName(panel.field(cat("zb", slot)), Equipment::worn(unit, slot));
    }
}

/// The unit's own part of a value, and what its equipment adds.
std::string splitValue(const Rw& unit, BasicAttribute attribute, int total) {
    // The total already contains the bonus, so it is taken off again for the first figure. A total
    // of 120 with a bonus of 20 reads "100 + 20", and with a bonus of -15 it reads "135 - 15".
    const int bonus = Equipment::getValue(unit, attribute);
    return cat(kBasicLabels[attribute], " ", total - bonus, bonus >= 0 ? " + " : " - ",
               std::abs(bonus));
}

void showSkills(Node& panel, const Rw& unit) {
    panel.field("jsp").text = cat("策略 ", unit.jsp, "/", unit.t_jsp);
    for (size_t slot = 0; slot < ShowInfo::kSkillLines; ++slot) {
        Text& line = panel.field(cat("js", slot));
        if (unit.hasLearnt(slot)) {
            ShowInfo::showSkill(line, unit, slot);
        } else {
            line.text = slot < unit.js.size() ? "???" : "";
            line.color = colors::kText;
        }
    }
}

std::string specials(const Rw& unit) {
    const std::pair<const char*, int> levels[] = {
        {"第六感", unit.dlg},  {"自由军", unit.zyj},   {"妖精", unit.yj},     {"黑化", unit.heihua},
        {"抵挡", unit.didang}, {"分身", unit.fenshen}, {"抵消", unit.dixiao}, {"吸收", unit.xishou},
    };
    std::string text;
    for (const auto& [label, level] : levels) {
        // Levels of 0 are left out. A unit with dlg 2 that can fly gives "第六感Lv2 空飞 ".
        if (level > 0) text += cat(label, "Lv", level, " ");
    }
    return unit.canFly ? text + "空飞 " : text;
}

std::string activeSkills(const Rw& unit) {
    std::string text;
    for (const SkillId skill : unit.now_js) {
        text += cat(text.empty() ? "" : " ", Rw::t_js[skill].jsName);
    }
    return text;
}

std::string orDash(std::optional<int> value) { return value ? cat(*value) : "-"; }

void showWeapon(Node& row, const WeaponRow& weapon) {
    // A weapon that is both a field and a map weapon is marked as a field.
    const char* shape = weapon.isField() ? "(BUFF)" : weapon.isMap() ? "(MAP)" : "";
    row.field("n").text = cat(ShowInfo::markedName(weapon), weapon.wpAfterMove ? "(P)" : "", shape);
    row.field("n").color = weapon.isSupport() ? colors::kActive : colors::kText;
    row.field("g").text = orDash(weapon.wpPower);
    row.field("r").text = cat(weapon.wpRange.min, "-", weapon.wpRange.max);
    row.field("d").text =
        weapon.wpAmmo ? cat(weapon.wpAmmo->current, "/", weapon.wpAmmo->max) : "-";
    row.field("mp").text = orDash(weapon.wpPp);
    row.field("dq").text = orDash(weapon.wpDq);
    row.field("mz").text = weapon.wpHit ? ShowInfo::withSign(*weapon.wpHit) : "-";
}

std::string wearerNote(const EquipmentRow& item) {
    // The flag saves the search through the roster for an item that nobody wears.
    if (!item.jbEquipped) return {};
    for (const auto& unit : Rw::t_rw) {
        for (int slot = 0; slot < std::ssize(unit->zb); ++slot) {
            // The comparison is by address, so two items of the same template are told apart. The
            // caller must therefore pass the storage row itself, as a copy would match no wearer.
            if (Equipment::worn(*unit, slot) == &item) return cat(" (", unit->id, "已装备)");
        }
    }
    return {};
}

std::string attributeEntry(const char* label, int value) {
    return value == 0 ? "" : cat(label, ShowInfo::withSign(value), " ");
}

std::string basicAttributes(const EquipmentRow& item) {
    std::string list;
    for (int attribute = 0; attribute < kBasicAttributes; ++attribute) {
        const int value = item.jbxx[attribute];
        // Flight is a switch and not an amount: above 0 it is named as enabled, below 0 as
        // forbidden, and the figure itself is not shown. The other attributes appear with their
        // sign, and 0 is left out for all of them.
        if (attribute != jbFlight) {
            list += attributeEntry(kBasicLabels[attribute], value);
        } else if (value != 0) {
            list += cat(value > 0 ? "激活" : "禁止", kBasicLabels[attribute], " ");
        }
    }
    return list;
}

std::string extraAttributes(const EquipmentRow& item) {
    std::string list;
    for (size_t i = 0; i < item.fjxx.size(); ++i) {
        list += attributeEntry(kExtraLabels[i], item.fjxx[i]);
    }
    return list;
}

std::string headed(const char* heading, const std::string& list) {
    // Without entries the heading goes too, so an item with no attributes leaves the field blank.
    return list.empty() ? "" : cat(heading, "\n", list);
}

}  // namespace

void ShowInfo::showInfo(Node& panel, const Rw& unit) {
    showIdentity(panel, unit);
    // showIdentity() has just set the field afresh, so the note is appended once however often the
    // panel is refilled.
    if (unit.ztt == 0) panel.field("ID").text += "(休战)";
    panel.field("level").text = cat("等级 ", unit.level);
    panel.field("exp").text = cat("经验 ", unit.exp, "%");
    panel.field("speed").text = cat("速度 ", unit.speed);
    panel.field("dq").text = cat("斗气 ", unit.dq);
    panel.field("ll").text = cat("力量 ", unit.ll);
    panel.field("zl").text = cat("魔力 ", unit.zl);
    panel.field("mj").text = cat("敏捷 ", unit.mj);
    panel.field("tl").text = cat("体质 ", unit.tl);
    panel.field("mz").text = splitValue(unit, jbHit, unit.mz);
    panel.field("hb").text = splitValue(unit, jbEvade, unit.hb);
    panel.field("fy").text = splitValue(unit, jbPhysDef, unit.fy);
    panel.field("md").text = splitValue(unit, jbMagDef, unit.md);
    showEquipment(panel, unit);
    showSkills(panel, unit);
    panel.field("special").text = specials(unit);
    panel.field("now_js").text = activeSkills(unit);
}

void ShowInfo::showWp(Node& panel, const Rw& unit) {
    panel.clip("pic").show(unit.index + 1);
    for (size_t i = 0; i < kWeaponRows; ++i) {
        Node& row = panel.child(cat("b", i));
        // Refilling puts out each row's light; highlightWp() turns it on again.
        row.child("mc").visible = false;
        // Row i shows weapon i, which lets Window use a row number as an index into wp. Weapons
        // past the fifth get no row.
        if (i < unit.wp.size()) {
            showWeapon(row, unit.wp[i]);
        } else {
            for (const char* column : {"n", "g", "r", "d", "mp", "dq", "mz"}) {
                row.field(column).text.clear();
            }
        }
    }
}

void ShowInfo::highlightWp(Node& panel, std::optional<int> lit) {
    for (int row = 0; row < kWeaponRows; ++row) {
        // An empty optional equals no row, so passing none puts out every light.
        panel.child(cat("b", row, ".mc")).visible = row == lit;
    }
}

void ShowInfo::showJJ(Node& panel, const Rw& unit) {
    showIdentity(panel, unit);
    const Profile& about = Game::rwjj.at(unit.index);
    panel.field("jsjj").text = "角色简介：" + about.profile;
    panel.field("xgtd").text = "性格特点：" + about.personality;
    panel.field("jsyx").text = "角色原型：" + about.origin;
}

void ShowInfo::toggleJJ(Clip& panel, const Rw& unit) {
    // The panel's own frame is the record of which page is open, 1 for the status and 2 for the
    // profile, so it has to be read before show() changes it.
    const bool toProfile = panel.frame() == 1;
    panel.show(toProfile ? 2 : 1);
    toProfile ? showJJ(panel, unit) : showInfo(panel, unit);
}

void ShowInfo::showZbInfo(Node& panel, const EquipmentRow& item, bool extras) {
    // Frame 1 is the empty picture, which clearZbInfo() shows, so the item ids start at frame 2:
    // id 4 is on frame 6.
    panel.clip("pic").show(item.zbId + 2);
    showZbName(panel.field("id"), &item);
    if (extras) panel.field("id").text += wearerNote(item);
    panel.field("info").text = cat("部位:", Equipment::partName(item.zbPart));
    panel.field("jbxx").text = headed("基本属性", basicAttributes(item));
    panel.field("fjxx").text = extras ? headed("附加属性", extraAttributes(item)) : "";
}

void ShowInfo::clearZbInfo(Node& panel) {
    panel.clip("pic").show(1);
    for (const char* line : {"id", "info", "jbxx", "fjxx"}) panel.field(line).text.clear();
}

// Both clips keep frame 1 for an empty cell, hence the shift by 2 for ids and grades that count
// from 0.
void ShowInfo::showZbCell(Node& cell, const EquipmentRow* item) {
    cell.clip("mc").show(item ? item->zbId + 2 : 1);
    cell.clip("rank").show(item ? static_cast<int>(item->zbRank) + 2 : 1);
}

void ShowInfo::showGauges(Node& panel, const Rw& unit, double barWidth, std::string_view suffix) {
    panel.field(cat("hp", suffix)).text = cat("HP ", unit.hp, "/", unit.t_hp);
    panel.field(cat("mp", suffix)).text = cat("PP ", unit.mp, "/", unit.t_mp);
    setBar(panel.child(cat("hp_mc", suffix)), barWidth, unit.hp, unit.t_hp);
    setBar(panel.child(cat("mp_mc", suffix)), barWidth, unit.mp, unit.t_mp);
}

void ShowInfo::showSkill(Text& line, const Rw& unit, size_t slot) {
    const SkillRow& skill = Rw::t_js[unit.js[slot].skill];
    // Only a skill cast on the unit itself is marked as running.
    const bool running = unit.slotInUse(slot) && skill.jsTarget == SkillTarget::Self;
    line.text = cat(skill.jsName, " ", skill.jsCost);
    // Too little jsp outranks running: with 10 left, a skill that costs 15 is shown as unmet even
    // while it is in use.
    line.color = unit.jsp < skill.jsCost ? colors::kUnmet
                 : running               ? colors::kActive
                                         : colors::kText;
}

void ShowInfo::showZbName(Text& line, const EquipmentRow* item, Color vacant) {
    line.text = item ? item->zbName : "无";
    line.color = item ? rankColor(item->zbRank) : vacant;
}

std::string ShowInfo::markedName(const WeaponRow& weapon) {
    constexpr std::array kSigns{"╬", "※", "♥", ""};  // By WeaponKind.
    return kSigns[static_cast<size_t>(weapon.wpKind)] + weapon.wpName;
}

std::string ShowInfo::withSign(int value) { return cat(value >= 0 ? "+" : "", value); }

Color ShowInfo::rankColor(Rank rank) {
    // The grade is the index and is not checked, so a further grade needs a further colour here.
    constexpr std::array<Color, 5> kByRank{0x00FF00, 0xFFFF00, 0xFF9900, 0xFF0000, 0xCC00FF};
    return kByRank[static_cast<size_t>(rank)];
}
