/*
 * Tries to put an arriving student on a bike at once through TakeStation and, if that fails, has
 * it move on with NextToDo; Stations and IsEligible supply the bikes and the instructor condition.
 */
#include "simulation/controllers/Moto.h"

#include "engine/core/GameObject.h"
#include "simulation/student/Student.h"
#include "stations/cars/Moto_Moto.h"

void Moto::start()
{
    Instance = this;
    moto.clear();
    for (Moto_Moto* bike : gameObject().getComponentsInChildren<Moto_Moto>(true)) moto.emplace_back(bike);
    FacilityController::start();
}

void Moto::DoMoto(Student& s)
{
    if (!TakeStation(s)) s.NextToDo();
}

std::vector<Station*> Moto::Stations() const
{
    std::vector<Station*> bikes;
    for (const auto& bike : moto) bikes.push_back(bike.get());
    return bikes;
}

// A ride needs its instructor.
bool Moto::IsEligible(Station& station, const Student&) const { return station.OwnStaff() != nullptr; }
