/*
 * Fills a row record from one line by chaining the reader's calls, one per column, in table order.
 * The && stops at the first column that does not read, so the reader's error names that column
 * while the fields before it are already written. The order of the calls is the file format:
 * swapping two of them reads each field from the other's column.
 */
#include "storage/TableRows.h"

#include "storage/TableRowReader.h"

// sp is read before ar although the record declares them the other way round.
bool ReadRow(TableRowReader& r, LocalizingT& row) {
    return r.Int(row.index) && r.Text(row.kor) && r.Text(row.eng) && r.Text(row.ja) && r.Text(row.zh_TW) &&
           r.Text(row.zh_CN) && r.Text(row.de) && r.Text(row.fr) && r.Text(row.ru) && r.Text(row.sp) &&
           r.Text(row.ar);
}

bool ReadRow(TableRowReader& r, GateWay& row) {
    return r.Int(row.index) && r.Int(row.stage) && r.Int(row.needstar) && r.Int(row.theme);
}

bool ReadRow(TableRowReader& r, GoldBoxStage& row) { return r.Int(row.index) && r.Int(row.stage) && r.Int(row.gold); }

bool ReadRow(TableRowReader& r, ShopList& row) {
    return r.Int(row.index) && r.Int(row.saletype) && r.Text(row.price) && r.Int(row.gold) && r.Int(row.salegold);
}

bool ReadRow(TableRowReader& r, DailyReward& row) {
    return r.Int(row.index) && r.Int(row.type) && r.Int(row.reward1) && r.Int(row.reward2);
}

bool ReadRow(TableRowReader& r, FoodTruckinfo& row) {
    return r.Int(row.index) && r.Int(row.grade) && r.Int(row.openlevel) && r.Int(row.moveplus) &&
           r.Int(row.scoreplus) && r.Int(row.goldplus) && r.Int(row.bonusplus);
}

bool ReadRow(TableRowReader& r, MissionGold& row) {
    return r.Int(row.index) && r.Int(row.theme) && r.Int(row.rewardgold) && r.Int(row.item[0]) &&
           r.Int(row.item[1]) && r.Int(row.item[2]);
}

bool ReadRow(TableRowReader& r, BuyPrice& row) {
    return r.Int(row.index) && r.Text(row.type) && r.Int(row.typeindex) && r.Int(row.buyprice);
}

bool ReadRow(TableRowReader& r, GPGSAchivement& row) {
    return r.Int(row.index) && r.Int(row.point) && r.Enum(row.type) && r.Int(row.value);
}

// The one table here whose first column is text: a num such as "007" keeps its zeros.
bool ReadRow(TableRowReader& r, CpInfo& row) { return r.Text(row.num) && r.Int(row.value); }

bool ReadRow(TableRowReader& r, FreeReward& row) {
    return r.Int(row.index) && r.Int(row.cooltime) && r.Int(row.type) && r.Int(row.kind) && r.Int(row.reward);
}

bool ReadRow(TableRowReader& r, Packageitem& row) {
    return r.Int(row.index) && r.Int(row.itemcnt) && r.Int(row.glodcnt) && r.Text(row.price);
}

bool ReadRow(TableRowReader& r, FreeBox& row) {
    if (!(r.Int(row.index) && r.Int(row.type) && r.Text(row.kind) && r.Int(row.reward) && r.Int(row.rate1) &&
          r.Int(row.rate2))) {
        return false;
    }
    row.item = 0;
    // The seventh column is optional: a six-column row keeps item 0. When present it must be a
    // number, so a bar after the sixth column fails on the empty field it adds.
    if (r.FieldCount() > 6 && !r.Int(row.item)) return false;
    // Checked after the optional read, so a booster row of six columns, with item still 0, is
    // refused too.
    if (row.type == FreeBox::BoosterType && (row.item < 1 || row.item > 3)) {
        return r.Fail("a booster reward needs its booster number 1 to 3 in column 7");
    }
    return true;
}

bool ReadRow(TableRowReader& r, ADPresentData& row) {
    return r.Int(row.index) && r.Enum(row.item_type) && r.Text(row.decs) && r.Int(row.prob);
}

bool ReadRow(TableRowReader& r, StarReward& row) { return r.Int(row.index) && r.Int(row.value); }
