/*
 * Builds a canteen, toilet, shop or infirmary for a test out of equipment rows, stations and a
 * controller. The four builders share one order: set up the way-points, create the building, put
 * the stations under it, hire staff where asked, add the controller last, then run one frame. Keep
 * that order, since the controller starts in that frame and has to find its stations there.
 * kindRow() writes the table row that a station reads its student places and service time from,
 * and clearSchool() empties the scene between cases.
 */
#pragma once

#include "ControllerFixture.h"

#include "simulation/controllers/DiningHall.h"
#include "simulation/controllers/Medical.h"
#include "simulation/controllers/Shop.h"
#include "simulation/controllers/Toilet.h"
#include "stations/services/DiningHall_Counter.h"
#include "stations/services/DiningHall_Table.h"
#include "stations/services/Medical_Bed.h"
#include "stations/services/Medical_Chair.h"
#include "stations/services/Medical_Table.h"
#include "stations/services/Shop_Cashier.h"
#include "stations/services/Shop_Sell.h"
#include "stations/services/Toilet_Man.h"
#include "stations/services/Toilet_Washing.h"
#include "stations/services/Toilet_Woman.h"

#include <string>
#include <vector>

namespace simtest {

// The canteen, toilets, shop and infirmary built by hand on the way-point school, with short
// service times: every level pays 5 (property 5), fills 25 (property 6) and takes `seconds`
// (property 8).
class ServicesTest : public ControllerTest {
protected:
    // A row of three levels with `places` student places one unit apart along x.
    const GF::DREquipment* kindRow(const std::string& name, int places, int seconds = 2)
    {
        // Places are joined by "#", and each is turned 90 degrees further than the one before. For
        // two places pos is "0,0.35,1#1,0.35,1" and rot is "0,0,0#0,90,0".
        std::string pos, rot;
        for (int i = 0; i < places; ++i) {
            pos += (i ? "#" : "") + std::to_string(i) + ",0.35,1";
            rot += (i ? "#" : "") + std::string("0,") + std::to_string(90 * i) + ",0";
        }
        // One level's properties as number:value pairs joined by "+", for example "5:5+6:25+8:2"
        // for two seconds. The row repeats the same text for its three levels, so a station's
        // level does not change what it pays or how long it takes.
        const std::string level = "5:5+6:25+8:" + std::to_string(seconds);
        // The tabs separate columns by position, so adding or dropping one shifts every later
        // value into the wrong column. The id goes up with each call, which keeps the rows of one
        // test apart.
        return &row("\t" + std::to_string(++rowId_) + "\t" + name + "\tx\t3\t1#2\t" + pos + "\t" + rot +
                    "\t\t0,0,-2\t0,0,0\tidle1\t0\t\t\t\t5#6#8\t5#8\t1!1#1!1#1!1\t" + level + "#" + level + "#" + level);
    }

    Student& arriveAs(const MapPoint::Points& array, State going, int sex)
    {
        StudentData record("xueyuannan1_1");
        // The sex is set on the record before the student is created from it, so the student
        // already has it when the state change sends it off.
        record.Sex = sex;
        // Starts at the array's first point, so the facility must be built before this is called.
        Student& s = person(MapPoint::PositionOf(array, 0), record);
        s.ChangeState(going);
        frames(1);
        return s;
    }

    // Canteen: a counter with `places` places and `tables` tables of `seats` seats.
    DiningHall& canteen(int places, int tableCount, int seats, int queue, int seconds = 2)
    {
        facilityArray(points->DiningHallPos, {0, 0, -30}, queue);
        engine::GameObject& b = buildingObject("M1canting");
        station<DiningHall_Counter>(b, "Counter", kindRow("M1cantingchuangkou", places, seconds), {6, 0, -30});
        const GF::DREquipment* table = kindRow("M1cantingcanzhuo", seats, seconds);
        // The tables share one row and stand six apart, at x 12, 18, 24 and so on, clear of the
        // counter at 6.
        for (int i = 0; i < tableCount; ++i)
            station<DiningHall_Table>(b, "Table" + std::to_string(i), table, {12.f + 6.f * i, 0, -30});
        // Added after the counter and the tables, so they are already under the building when the
        // next frame starts the controller.
        DiningHall& c = b.addComponent<DiningHall>();
        frames(1);
        return c;
    }

    // Toilet: urinals and stalls for men, stalls for women, basins; `places` queue places.
    Toilet& toilet(int urinals, int menStalls, int womenStalls, int basins, int places, int seconds = 2)
    {
        facilityArray(points->ToiletPos, {0, 0, -40}, places);
        engine::GameObject& b = buildingObject("M1weishengjian");
        // Moved on by 3 before each station and carried through all four loops, so no two share a
        // spot. With one of each kind they stand at x 9, 12, 15 and 18, the basin in a row of its
        // own at z -44.
        float x = 6.f;
        // Urinals and men's stalls are the same station type; only the name in the row tells them
        // apart, so keep the two names different.
        for (int i = 0; i < urinals; ++i)
            station<Toilet_Man>(b, "Urinal", kindRow("M1nanxiaobianchi", 1, seconds), {x += 3.f, 0, -40});
        for (int i = 0; i < menStalls; ++i)
            station<Toilet_Man>(b, "ManStall", kindRow("M1nancesuo", 1, seconds), {x += 3.f, 0, -40});
        for (int i = 0; i < womenStalls; ++i)
            station<Toilet_Woman>(b, "WomanStall", kindRow("M1nvcesuo", 1, seconds), {x += 3.f, 0, -40});
        for (int i = 0; i < basins; ++i)
            station<Toilet_Washing>(b, "Basin", kindRow("M1xishoutai", 1, seconds), {x += 3.f, 0, -44});
        Toilet& t = b.addComponent<Toilet>();
        frames(1);
        return t;
    }

    // Shop: shelves, a till (its cashier hired or not), browsing and pay places.
    Shop& shop(int shelves, bool cashier, int places, int payPlaces, int tillSeconds = 2)
    {
        facilityArray(points->ShopNode, {0, 0, -50}, places);
        // Emptied first, so a second shop in the same test does not keep the pay places of the one
        // before.
        points->ShopPayNode.clear();
        for (int i = 0; i < payPlaces; ++i) {
            engine::GameObject& o = scene().createObject("Pay" + std::to_string(i), &points->gameObject());
            o.transform().setPosition({20.f, 0, -50.f - 2.f * i});
            points->ShopPayNode.emplace_back(&o);
        }
        engine::GameObject& b = buildingObject("M2shangdian");
        // Shelves keep the default service time; tillSeconds slows only the till, which lets a
        // test hold the till busy while other shoppers finish browsing.
        const GF::DREquipment* shelf = kindRow("M2huojia", 1);
        for (int i = 0; i < shelves; ++i)
            station<Shop_Sell>(b, "Shelf" + std::to_string(i), shelf, {6.f + 3.f * i, 0, -50});
        Shop_Cashier& till = station<Shop_Cashier>(b, "Till", kindRow("M2shouyintai", 1, tillSeconds), {20, 0, -56});
        // Hired before the controller is added, so the shop has its cashier from its first frame.
        if (cashier) hire(till);
        Shop& s = b.addComponent<Shop>();
        frames(1);
        return s;
    }

    // Infirmary: chair rows of `seats` seats, desks (doctors hired or not), beds.
    Medical& infirmary(int rows, int seats, int desks, bool doctors, int beds, int seconds = 2)
    {
        // No queue places are asked for here; patients wait on the chair rows instead.
        facilityArray(points->Yiwushi, {0, 0, -60}, 0);
        engine::GameObject& b = buildingObject("M2yiwushi");
        const GF::DREquipment* chair = kindRow("M2houzhenyi", seats);
        for (int i = 0; i < rows; ++i)
            station<Medical_Chair>(b, "Chairs" + std::to_string(i), chair, {6.f + 8.f * i, 0, -60});
        for (int i = 0; i < desks; ++i) {
            // A desk takes one patient at a time, while a chair row has as many places as the
            // seats asked for.
            Medical_Table& desk = station<Medical_Table>(b, "Desk", kindRow("M2zhenzhuo", 1, seconds), {6.f + 4.f * i, 0, -68});
            if (doctors) hire(desk);
        }
        for (int i = 0; i < beds; ++i)
            station<Medical_Bed>(b, "Bed", kindRow("M2bingchuang", 1, seconds), {6.f + 4.f * i, 0, -76});
        Medical& m = b.addComponent<Medical>();
        frames(1);
        return m;
    }

    // Removes every person and every controller of these kinds, for the next case of a table.
    void clearSchool()
    {
        // Students go before the controllers, so none is left behind whose facility has already
        // gone. Destruction is immediate, because the next case builds the same kinds again
        // straight away.
        for (Student* old : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(old->gameObject());
        for (FacilityController* c : scene().findObjectsOfType<FacilityController>(true))
            scene().destroyImmediate(c->gameObject());
        frames(1);
    }

    int rowId_ = 100;
};

}  // namespace simtest
